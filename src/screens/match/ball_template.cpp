/*
 * Builds the template that turns an empty object into a ball with a timeline of its own, from
 * waiting and appearing through display and hold to the roll, the chute and the way out, with a
 * finale for the last ball. addBalls stores it in the controller; when it runs, the components go
 * on first, because the builders of the states look them up. After that the timeline moves by its
 * own clock and by integers on the animator, such as NextAnim and CanaletaPosition. Positions are
 * offsets from the place of display, so a ball shown there has offset zero. The layout's touches
 * come last, once the states exist.
 */
#include "screens/match/ball_template.hpp"

#include <algorithm>

#include "match/accumulated_table.hpp"
#include "match/ball_counters.hpp"
#include "match/chute_place.hpp"
#include "match/color_cycle.hpp"
#include "screens/match/pieces.hpp"

namespace bingo::match {
namespace {

using Events = AtualizandoNaBolinha;

// From one ball to the next takes three and a half seconds, unless there is a prize.
constexpr Time displayTime = 3.5s - BallTimeline::calledAt - BallTimeline::nextBallAt;
// Both held states last this long and loop, so the check for prizes is made again once a second.
constexpr Time holdInterval = 1s;
// Longer than nextBallAt on purpose: the next ball is called for at 0.65 s, while this one still
// has 0.3 s to roll.
constexpr Time rollTime = 0.95s;
// The chute shifts as soon as a new ball has its slot, but its balls only make room when that ball comes down.
constexpr Time makeRoomAt = displayTime + 0.3s;
// With displayTime at 3.5 - 0.5 - 0.65 = 2.35 s, the chute starts to move at 2.65 s and is still
// again at 3.2 s.
constexpr Time makeRoomTime = 0.55s;
// Slots count down with age: the newest ball rests in this one, and the oldest in slot 1.
constexpr int newestSlot = BallJourney::chuteSlots - 1;

int slotOf(const Animator& timeline) {
    return timeline.integer(anim::CanaletaPosition);
}

// A hold that began under a window raised by the debug key would take it for its own, and the ball's prize would be
// lost.
bool mayHold(const Animator& /*timeline*/) {
    const DetectandoPremios& prizes = *DetectandoPremios::Instance;
    // With no window up the first test settles it, and the window's animator is not read at all.
    // With one up, it must have at least one prize counted.
    return !prizes.windowIsUp() || prizes.prizewindow_Animator->integer(anim::QtdPremios) > 0;
}

// These three give offsets from the place of display.
Vec2 placeOf(const BallRoute& route, int slot) {
    // Each slot below the newest is one step further along. With a step of {113, 3}, the ball two
    // slots older lies 226 across and 6 down from the newest.
    return route.newestPlace + route.step * (newestSlot - slot) - route.display.centre();
}

// A cubic Bézier curve less its starting point. At t = 0 it gives zero, so the ball leaves display
// without a jump, and at t = 1 it gives the same offset as placeOf for the newest slot, so the
// straight part joins on without a gap.
Vec2 alongCurve(const BallRoute& route, double t) {
    const double rest = 1 - t;
    const Vec2 start = route.display.centre();
    return start * (rest * rest * rest) + route.firstHandle * (3 * rest * rest * t) +
           route.secondHandle * (3 * rest * t * t) + route.newestPlace * (t * t * t) - start;
}

// Down the curve, then along the chute as far as it is free.
Vec2 alongRoute(const BallRoute& route, int slot, double t) {
    // The curve counts as four slots of travel, to keep the pace alike on both parts. With four
    // free slots beyond the newest the whole way is 8: the curve ends at t = 0.5, and at t = 0.75
    // the ball is two steps along the chute. A slot above the newest counts as no extra way, so
    // the ball stops at the newest place.
    constexpr double curveInSlots = 4;
    const double gone = t * (curveInSlots + std::max(0, newestSlot - slot));
    if (gone <= curveInSlots) return alongCurve(route, gone / curveInSlots);
    return placeOf(route, newestSlot) + route.step * (gone - curveInSlots);
}

// Holds references alone, so a copy kept in a callback still reaches the same ball. No copy may be
// used after the ball is destroyed.
struct Ball {
    Object& root;
    Animator& timeline;
    Events& events;
    PosicaoNaFila& queue;
};

// CallBirdHouse and AcumuladoTableFix are not in the returned struct: the states fetch them from
// the root, so they must be added before any state is built.
Ball addComponents(Object& root, bool cloud) {
    auto& cycle = root.add<ColorLerper>();
    cycle.colors = {white, rgb(0xFFE060), rgb(0xFFA8D8), rgb(0x98E8FF)};
    cycle.changeColourTime = 0.4;
    // Off from the start, so the colours do not cycle until something enables it.
    cycle.enabled = false;
    root.add<CallBirdHouse>();
    root.add<AcumuladoTableFix>().Cloud_Version = cloud;

    const Ball ball{root, root.add<Animator>(), root.add<Events>(), root.add<PosicaoNaFila>()};
    ball.queue.tempoDeExibicao = displayTime.count();
    return ball;
}

AnimatorState& addAppearance(const Ball& ball) {
    constexpr Time called = BallTimeline::calledAt;
    // Only the first ball waits, for the curtains.
    const bool first = BallJourney::Instance->actualBall == 0;
    // Scale zero hides the ball for as long as it waits; the appearing state then grows it from
    // 0.1.
    ball.root.scale = {};
    ball.timeline.state("waiting", first ? openingTime : 0s).then("appearing");
    return ball.timeline.state("appearing")
        .tween(ball.root, Scale{0.1, 1}, 0s, called, ease::outBack)
        .at(0s, ball.events, &Events::PlayOneShotAudio_BallAppear_InBall)
        .at(0s, *ball.root.get<CallBirdHouse>(), &CallBirdHouse::ChamaAnimacaoBirdHouse)
        .at(called - 0.1s, ball.queue, &PosicaoNaFila::IrParaCanaleta)
        .at(called, ball.events, &Events::FixBallClone)
        .at(called, ball.events, &Events::MarcandoNumeroJogado)
        .at(called, pointOutCurrentBall)
        .at(called, ball.queue, &PosicaoNaFila::SetarExibicao)
        .then("on display");
}

// The heart-beat and the chirp come once the number has been spoken.
void addDisplayAndHold(const Ball& ball) {
    // The last step here is at 2 s, so the ball stays at least that long, and longer if NextAnim
    // has not yet told it to move on.
    ball.timeline.state("on display")
        .at(1.2s, *ball.root.get<AcumuladoTableFix>(), &AcumuladoTableFix::StoppingAcumuladoTable)
        .at(2s, ball.events, &Events::PlayOneShotAudio_BirdHouse_InBall)
        .whenDone(anim::NextAnim, anim::ballMovesOn, "leaving display");
    // The check for the final ball runs at the start of this state, and its result is read from
    // NextAnim. Any other ball goes on to be held, but not before mayHold allows it.
    ball.timeline.state("leaving display")
        .at(0s, ball.events, &Events::DetectandoBolinhaFinal)
        .when(anim::NextAnim, anim::ballIsFinal, "finale")
        .whenDone(mayHold, "held");
    // A ball with no prize leaves as soon as NaoTemPrize is 0; otherwise the loop asks again after
    // each interval.
    ball.timeline.state("held", holdInterval)
        .at(0s, ball.events, &Events::Bloqueio_Premiacao)
        .when(anim::NaoTemPrize, 0, "rolling")
        .loop();
}

// The final ball flies into the spotlight, trembles more and more with the drums, and swells at the surprise.
AnimatorState& addFinale(const Ball& ball, const BallRoute& route) {
    constexpr Time drums = 0.2s;
    constexpr Time surprise = BallTimeline::surpriseAt;
    // The swing grows with t up to about 9 degrees. 2160 degrees make six full swings over the 2.5
    // s of drums, and t = 1 sets the ball upright again for the surprise.
    const auto tremble = [&root = ball.root](double t) {
        root.rotation = t < 1 ? 9 * t * std::sin(radians(2160 * t)) : 0;
    };
    // Unlike "held" this has no way out: the final ball keeps checking for prizes and never rolls
    // into the chute.
    ball.timeline.state("held to the end", holdInterval).at(0s, ball.events, &Events::Bloqueio_Premiacao).loop();
    // Lasts 2.7 + 1.4 = 4.1 s. Sizes are divided by the width on display because scale is relative
    // to it: for a ball shown 336 wide, 470 is a scale of about 1.4 and 588 is 1.75.
    return ball.timeline.state("finale", surprise + 1.4s)
        .at(0s, [&root = ball.root] { root.drawOrder = spotlightOrder; })
        .tween(ball.root, Move{spotlight - route.display.centre()}, 0s, 0.8s)
        .tween(ball.root, Scale{470 / route.display.w}, 0s, 0.8s)
        .at(drums, ball.events, &Events::PlayOneShotAudio_FinalBallDrums)
        .tween(tremble, drums, surprise, ease::linear)
        .at(surprise, ball.events, &Events::PlayOneShotAudio_FinalBallSurprise)
        .tween(ball.root, Scale{588 / route.display.w}, surprise, surprise + 0.4s, ease::outBack)
        .whenDone(mayHold, "held to the end");
}

AnimatorState& addRoll(const Ball& ball, const BallRoute& route) {
    // The slot is read afresh at each step, so a shift of the chute during the roll changes where
    // the ball is heading. Ball and route are captured by value because this function has returned
    // long before the roll begins.
    const auto roll = [ball, route](double t) { ball.root.offset = alongRoute(route, slotOf(ball.timeline), t); };
    return ball.timeline.state("rolling")
        .tween(ball.root, Scale{route.sizeInChute / route.display.w}, 0s, 0.5s, ease::inOut)
        .tween(roll, 0s, rollTime)
        .at(BallTimeline::nextBallAt, ball.queue, &PosicaoNaFila::ChamarProximaBola)
        .then("in the chute");
}

// Gives the resting state one exit for each slot, and each of those states leads back to rest. A
// ball can so be shifted again and again, whichever slot it is given.
void addChute(const Ball& ball, const BallRoute& route, kit::Detail detail) {
    AnimatorState& resting = ball.timeline.state("in the chute");
    for (int slot = 1; slot <= BallJourney::chuteSlots; ++slot) {
        const std::string name = "to slot " + std::to_string(slot);
        const Vec2 place = placeOf(route, slot);
        // A ball within 1 unit of its place counts as there, which stops it from setting off again
        // after each return to rest. Only x is compared, so a route's step must have a clear
        // horizontal part.
        const auto isDue = [&root = ball.root, slot, place](const Animator& timeline) {
            return slotOf(timeline) == slot && std::abs(root.offset.x - place.x) > 1;
        };
        resting.when(isDue, name);
        AnimatorState& moving = ball.timeline.state(name).then("in the chute");
        moving.tween(ball.root, Move{place}, makeRoomAt, makeRoomAt + makeRoomTime);
        if (detail == kit::Detail::full) {
            moving.tween(ball.root, Turn{0, 24}, makeRoomAt, makeRoomAt + makeRoomTime + 0.2s, ease::swell);
        }
    }

    // Balls spawned out of turn can share a slot, and only one of them leaves the list with each shift.
    const auto pushedOut = [&root = ball.root](const Animator& timeline) {
        const auto isThisBall = [&](const Ref<Object>& other) { return other.get() == &root; };
        return slotOf(timeline) < 1 && std::ranges::none_of(JsonController::Instance->bingoBall_Clones, isThisBall);
    };
    // The way out takes from 2.4 s to 2.95 s, so it begins 0.25 s before the other balls shift.
    // The queue is updated before the ball is destroyed, since both calls go to a component of
    // that ball.
    constexpr Time gone = makeRoomAt + 0.3s;
    resting.when(pushedOut, "leaving the chute");
    ball.timeline.state("leaving the chute")
        .tween(ball.root, Move{placeOf(route, 1) + route.wayOut}, makeRoomAt - 0.25s, gone, ease::inOut)
        .at(gone, ball.queue, &PosicaoNaFila::SubtrairPosicaoNaFila)
        .at(gone, ball.queue, &PosicaoNaFila::DestroyBall);
}

}  // namespace

// The template outlives this call, so it owns copies of the route, the touches and the two
// settings, and keeps no reference to the set.
void addBalls(const Set& set, const BallRoute& route, std::function<void(const BallTimeline&)> touchUp) {
    JsonController& controller = set.controller;
    controller.bingoBall_CanvasParent = set.scene.child("balls");
    controller.bingoBall_Colors = kit::ballColors;
    // Copies without a check on size: the controller's array must have room for all the pictures.
    std::ranges::copy(kit::ballPictures, controller.bingoBall_Sprites.begin());
    controller.bingoBall_Original = [route, touchUp = std::move(touchUp), cloud = set.screen.cloud,
                                     detail = set.detail](Object& root) {
        root.name = "ball";
        root.place(route.display);
        kit::dressBall(root, cloud ? kit::BallPaint::tint : kit::BallPaint::picture);
        const Ball ball = addComponents(root, cloud);
        AnimatorState& appearing = addAppearance(ball);
        addDisplayAndHold(ball);
        addChute(ball, route, detail);
        // Values in braces are evaluated from left to right, so the rolling and finale states are
        // complete, with their own steps, before the layout adds to them.
        touchUp({root, ball.events, appearing, addRoll(ball, route), addFinale(ball, route)});
    };
}

}  // namespace bingo::match
