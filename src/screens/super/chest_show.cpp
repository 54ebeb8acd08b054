/*
 * Builds the treasure chest scene and the animation that drives it. An animator loops a waiting
 * state, in which the chest stirs, until the feed's signal switches it to the opening state. The
 * helpers each add their own objects and write their tweens into one of these two states, timed
 * from its start, with the burst as the common reference point. The order of the helper calls also
 * stacks the objects, from the light at the back to the coins. The caller receives the animator
 * and the coin particles to control them from outside.
 */
#include "screens/super/chest_show.hpp"

#include <array>

#include "feed/match_feed.hpp"
#include "screens/kit/kit.hpp"
#include "screens/super/treasure.hpp"

namespace bingo::super {
namespace {

constexpr Vec2 feet{960, 884};
// Letters, coins and the first confetti come out of this point, so it must stay in line with the
// chest's opening if the chest is moved or scaled.
constexpr Vec2 mouth{960, 560};
// Counted from the start of the opening state. Most effects add to it, but the chest's shaking and
// squashing before it use fixed times and must be adjusted by hand if it changes.
constexpr Time burst = 1s;

struct Letter {
    const char* text;
    const char* ball;
    Vec2 place;
    double tilt;
};

constexpr std::array<Letter, 5> letters{{{"B", "ball/red", {470, 590}, -16},
                                         {"I", "ball/orange", {680, 440}, -8},
                                         {"N", "ball/green", {960, 384}, 0},
                                         {"G", "ball/blue", {1240, 440}, 8},
                                         {"O", "ball/yellow", {1450, 590}, 16}}};

void addSounds(Object& parent) {
    auto& audio = parent.add<SuperSorteio_Audio>();
    audio.cameraSource = parent.add<AudioSource>();
    audio.chestSound = "super/chest";
    audio.popSound = "super/pop";
    audio.popSound2 = "super/whistle";
}

// The lid lifts a crack and lets the light out.
void peek(AnimatorState& state, const Chest& chest, Time begin, Time end) {
    // The gleam follows the lid's curve three times as steeply and is capped at 1. With the curve
    // at 0.2 the light is at 0.6; from a third onward it is full.
    state.tween(chest.lid, Move{{}, {0, -26}}, begin, end, ease::swell)
        .tween(chest.gleam, Fade{0, 1}, begin, end, [](double t) { return std::min(1.0, 3 * ease::swell(t)); });
}

void stir(AnimatorState& state, const Chest& chest, kit::Detail detail) {
    // The second peek begins where the first ends and closes at 2.3s, just inside the waiting loop
    // of 2.4s, so the loop restarts with the lid shut.
    peek(state, chest, 1.2s, 1.7s);
    peek(state, chest, 1.7s, 2.3s);
    if (detail == kit::Detail::full) state.tween(chest.root, Turn{0, 3.5}, 0.4s, 1.2s, ease::wobble<3>);
}

void burstOpen(AnimatorState& state, const Chest& chest) {
    const Vec2 whole{1, 1};
    const Vec2 flat{1, 0.05};
    // The closed lid is squeezed flat by this moment and swapped for the open one, which unfolds
    // from the same flatness, so the two pictures look like one lid turning over.
    const Time flipped = burst + 0.1s;
    // The signal can come at any point of the waiting loop, so the tilt, gleam and lid tweens give
    // only a goal and not a starting value.
    state.tween(chest.root, Turn{0}, 0s, 0.1s)
        .tween(chest.root, Move{{}, {18, 0}}, 0s, 0.7s, ease::wobble<4>)
        .tween(chest.root, Stretch{Vec2{1.07, 0.88}}, 0.55s, burst)
        .tween(chest.root, Stretch{whole}, burst, burst + 0.35s, ease::outBack)
        .tween(chest.gleam, Fade{1}, 0s, 0.1s)
        .tween(chest.lid, Move{Vec2{0, -22}}, 0s, 0.5s)
        .tween(chest.lid, Stretch{flat}, burst, flipped, ease::in)
        .hide(chest.lid, flipped)
        .hide(chest.gleam, flipped)
        .show(chest.openLid, flipped)
        .tween(chest.openLid, Stretch{flat, whole}, flipped, flipped + 0.35s, ease::outBack)
        .show(chest.gold, burst)
        .tween(chest.gold, Stretch{flat, whole}, burst, burst + 0.5s, ease::outBack);
}

void shine(AnimatorState& state, Object& light, kit::Detail detail) {
    // Hidden during the waiting state, until the burst shows it.
    light.active = false;
    state.show(light, burst);
    kit::addGlow(light, light.area(), rgb(0xFFE9A0));
    Object& rays = kit::addRays(light, light.area(), rgb(0xFFF2AE).withAlpha(0.85)).object();
    // In light detail the glow and rays still appear at the burst, but at once and without
    // turning.
    if (detail == kit::Detail::light) return;
    state.tween(light, Fade{0, 1}, burst, burst + 0.3s).tween(rays, Turn{0, 70}, burst, 7s, ease::linear);
}

void throwLetters(AnimatorState& state, Object& parent) {
    // Letters start 0.16s apart and fly for 0.6s each: B leaves at 1.4s, and O leaves at 2.04s and
    // lands at 2.64s.
    Time begin = burst + 0.4s;
    for (const Letter& letter : letters) {
        const kit::Ball ball = kit::addBall(parent, Box::around(letter.place, {190, 190}), letter.ball, letter.text);
        ball.number->style.size = 100;
        ball.root->drawOrder = lettersDrawOrder;
        ball.root->active = false;
        const Time end = begin + 0.6s;
        // The ball stands at its final place from the beginning, so it stays hidden until its
        // turn. The move starts from the offset back to the mouth, which for B is (490, -30).
        state.show(ball.root, begin)
            .tween(ball.root, Move{mouth - letter.place, {}}, begin, end, ease::outBack)
            .tween(ball.root, Scale{0.2, 1}, begin, end, ease::out)
            .tween(ball.root, Turn{letter.tilt * -8, letter.tilt}, begin, end, ease::out);
        begin += 0.16s;
    }
}

void wishLuck(AnimatorState& state, Object& parent) {
    Object& plaque = addImage(parent, {610, 930, 700, 88}, kit::goldFrame(kit::pill, kit::fill::kina)).object();
    // Both texts share this box, so the first has to fade out completely by the burst, when the
    // second appears.
    const Box words = plaque.area().inset(30, 0);
    Object& wait = addLabel(plaque, words, "Prepare-se, já vai começar!", kit::headingText(42)).object();
    Object& luck = addLabel(plaque, words, "BOA SORTE!", kit::signText(66)).object();
    luck.active = false;
    state.tween(wait, Fade{0}, burst - 0.3s, burst)
        .show(luck, burst)
        .tween(luck, Scale{0.3, 1}, burst, burst + 0.5s, ease::outBack);
}

void celebrate(AnimatorState& state, Object& parent, kit::Detail detail) {
    auto& confetti = parent.add<SuperSorteio_ParticlesController>();
    confetti.confetti_01 = kit::addParticles(parent, Box::around(mouth, {420, 40}), kit::confettiBurst(detail));
    Emitter rain = kit::confettiRain(detail);
    // Changes a local copy of the rain settings. Raising only the upper speed spreads the pieces
    // out as they fall.
    rain.burst *= 3;
    rain.speed.high *= 1.6;
    confetti.confetti_02 = kit::addParticles(parent, kit::aboveScreen, rain);
    addSounds(parent);
    // The chest sound leads the burst by 0.7s. Confetti leaves the chest at 1.1s, rain follows at
    // 2.2s and the whistle at 2.9s.
    state.at(0.3s, parent.add<SuperSorteio_AudioFunctions>(), &SuperSorteio_AudioFunctions::PlayChestSound)
        .at(burst + 0.1s, confetti, &SuperSorteio_ParticlesController::shootParticles_01)
        .at(burst + 1.2s, confetti, &SuperSorteio_ParticlesController::shootParticles_02)
        .at(burst + 1.9s, confetti, &SuperSorteio_ParticlesController::Whistle_02);
}

Particles& spoutCoins(AnimatorState& state, Object& parent, SuperSorteio_ChooseScene& chooser, kit::Detail detail) {
    // The feed sets the rate and ends the looping, so only `most` keeps their number down.
    Emitter fountain = kit::coinFountain(detail);
    // Covers the whole show, so the emitter does not run out before the chooser is told to stop
    // the coins, a second before the end.
    fountain.duration = chestShowLength.count();
    fountain.lifetime = {1.0, 1.6};
    fountain.speed = {700, 1100};
    fountain.direction = {-62, 62};
    // Pulls the coins back down within their lifetime: one thrown straight up at 1100 rises about
    // 336 and is back at the mouth after 1.2s.
    fountain.gravity = 1800;
    fountain.fade = 0.15;
    Particles& coins = kit::addParticles(parent, Box::around(mouth, {400, 30}), fountain);
    state.at(burst + 0.1s, coins, &Particles::play)
        .at(chestShowLength - 1s, chooser, &SuperSorteio_ChooseScene::SuperSorteio_StopCoins);
    return coins;
}

}  // namespace

// The chooser is called later from the animation, so it must live as long as the show.
ChestShow addChestShow(Object& parent, SuperSorteio_ChooseScene& chooser, kit::Detail detail) {
    Object& show = parent.child("chest show");
    auto& animator = show.add<Animator>();
    // The first state defined is the one that waits; its length of 2.4s has to cover the times
    // used in stir.
    AnimatorState& waiting = animator.state("waiting", 2.4s).loop().when(anim::NextAnim, anim::chestOpens, "opening");
    AnimatorState& opening = animator.state("opening");

    shine(opening, show.child("light", Box::around(mouth + Vec2{0, 40}, {1000, 1000})), detail);
    addImage(show, {480, 826, 960, 200}, "super/podium");
    const Chest chest = addChest(show, feet);
    stir(waiting, chest, detail);
    burstOpen(opening, chest);
    throwLetters(opening, show);
    wishLuck(opening, show);
    celebrate(opening, show, detail);
    return {animator, spoutCoins(opening, show, chooser, detail)};
}

}  // namespace bingo::super
