// The classic layout: a theatre, with the ball in a ring of bulbs over its chute.
#include "match/backdrop_effects.hpp"
#include "match/particle_effects.hpp"
#include "match/timeline_steps.hpp"
#include "screens/match/ball_template.hpp"
#include "screens/match/pieces.hpp"

namespace bingo::match {
namespace {

constexpr Vec2 ringCentre{692, 284};
// The handles pull the ball out to the left of the ring and down, so it enters the chute from that
// side. Older balls lie to the right, the first of them at {683, 609}, and the oldest drops 180
// down out of sight.
constexpr BallRoute route{.display = Box::around(ringCentre, {336, 336}),
                          .firstHandle = {520, 370},
                          .secondHandle = {430, 596},
                          .newestPlace = {570, 606},
                          .step = {113, 3},
                          .sizeInChute = 110,
                          .wayOut = {0, 180}};

void addBackdrop(const Set& set) {
    const kit::Landscape landscape = kit::addLandscape(set.scene, kit::Hour::night, set.detail);
    auto& parallax = landscape.hills->object().add<Parallax>();
    parallax.scrollSpeed = Parallax::nightSpeed;
    parallax.ambientLight = landscape.light;
    parallax.dayMaterial = landscape.day;
    parallax.nightMaterial = landscape.night;

    // The rays are added after the hills, so the hills are brought forward again below; otherwise
    // the light would shine across them.
    Object& rays = landscape.root->child("rays", Box::around(ringCentre, {860, 860}));
    rays.add<Sky>("fx/rays").color = rgb(0xFFE2A0).withAlpha(0.4);
    if (set.detail == kit::Detail::full) rays.add<RotatingSky>().RotateSpeed = 3;
    landscape.hills->object().bringToFront();
    kit::addTheatre(set.scene);
}

void addBirdHouse(const Set& set) {
    Object& house = addImage(set.scene, {902, 254, 200, 480}, "match/birdhouse").object();
    // The hop starts at 2.5 s because a ball takes 0.5 s to appear and chirps 2 s into its
    // display. The second hop is lower, 12 against 22.
    Object& bird = addImage(house, {108, -4, 76, 56}, "match/bird").object();
    // It hops as the ball's timeline plays its chirp.
    addBallCounter(house, Box::around({100, 130}, {90, 70}), kit::amountText(58, kit::cream))
        .tween(bird, Move{{}, {0, -22}}, 2.5s, 2.85s, ease::swell)
        .tween(bird, Move{Vec2{0, -12}}, 2.85s, 3.15s, ease::swell)
        .tween(bird, Turn{0, 16}, 2.5s, 3.15s, ease::swell);
}

// The bar at the end of the chute, which springs up for the first ball.
MetalBarFix& addChuteStop(Object& chute) {
    // Starts disabled, and its own timeline watches that flag, so enabling the image is all it
    // takes to make it rise.
    Image& bar = addImage(chute, {1054, 586, 52, 104}, "match/chute-stop");
    bar.enabled = false;
    auto& timeline = bar.object().add<Animator>();
    timeline.state("down").when([&bar](const Animator&) { return bar.enabled; }, "rising");
    // The bar begins at a tenth of its height and 36 lower, so it seems to grow from its foot. No
    // state follows, so it rises once and stays up, however often a later ball asks for it.
    timeline.state("rising")
        .tween(bar.object(), Stretch{{1, 0.1}, {1, 1}}, 0s, 0.4s, ease::outBack)
        .tween(bar.object(), Move{{0, 36}, {}}, 0s, 0.4s, ease::outBack);
    auto& fix = chute.add<MetalBarFix>();
    fix.metalBar = bar;
    return fix;
}

// The order of adding makes the depth: the back of the chute, then the glow and ring, then the
// balls, and last the front of the chute.
void addRingAndChute(const Set& set) {
    addImage(set.scene, {440, 390, 660, 350}, "match/chute-back");
    kit::addGlow(set.scene, Box::around(ringCentre, {620, 620}));
    kit::addRing(set.scene, Box::around(ringCentre, {414, 414}), set.detail);
    addGreeting(set, route.display);

    Object& nearSide = set.scene.child("chute");
    addImage(nearSide, {440, 380, 660, 310}, "match/chute-front");
    MetalBarFix& stop = addChuteStop(nearSide);
    // The stop is captured by reference and must last as long as the balls do. The level of detail
    // is worked out now, because the set may be gone when a ball is made.
    addBalls(set, route, [&stop, full = set.detail == kit::Detail::full](const BallTimeline& timeline) {
        timeline.rolling.at(0s, stop, &MetalBarFix::MetalBarAppear);
        if (full) {
            // The spin ends at zero just as the ball is called, so its number is upright when it
            // is read.
            timeline.appearing.tween(timeline.ball, Turn{-200, 0}, 0s, BallTimeline::calledAt, ease::out);
            // One whole turn, which ends with the roll at 0.95 s and leaves the number upright in
            // the chute.
            timeline.rolling.tween(timeline.ball, Turn{-360, 0}, 0.1s, 0.95s);
        }
        timeline.finale.at(BallTimeline::surpriseAt, timeline.events, &AtualizandoNaBolinha::FinalBall_Particles);
    });
    // The layer of balls was added after the front of the chute, because the template needs the
    // stop. Bringing the front forward again makes the balls roll behind it.
    nearSide.bringToFront();
}

// Dims the scene behind the prize window; for the final ball it brings a spotlight too.
void addFadeWindow(const Set& set) {
    Object& dimmer = set.scene.child("fade window");
    dimmer.add<Image>(kit::bar(kit::dimmer, 0));
    dimmer.drawOrder = dimmerOrder;
    dimmer.alpha = 0;
    // A child of the dimmer with a fade of its own, so an ordinary prize dims the scene without
    // showing the sign for the last ball.
    Object& finalLook = dimmer.child("final ball");
    finalLook.alpha = 0;
    if (set.detail == kit::Detail::full) {
        kit::addRays(finalLook, Box::around(spotlight, {1100, 1100}), kit::warmLight.withAlpha(0.8));
    }
    kit::addSign(finalLook, {600, 826, 720, 150}, "ÚLTIMA BOLA", set.detail);
    Emitter confetti = kit::confettiBurst(set.detail);
    confetti.direction = {-125, 125};
    confetti.speed = {900, 2300};
    finalLook.add<ParticlesController>().confettis =
        kit::addParticles(finalLook, Box::around(spotlight, {300, 300}), confetti);

    // Rests in "clear" until told otherwise. After 0.4 s of dimming it goes on to the spotlight
    // only if FinalBall is 1, and otherwise stays dimmed.
    auto& timeline = dimmer.add<Animator>();
    timeline.state("clear");
    timeline.state("dimming").tween(dimmer, Fade{1}, 0s, 0.4s).whenDone(anim::FinalBall, 1, "spotlight");
    timeline.state("spotlight").tween(finalLook, Fade{1}, 0s, 0.5s);
    timeline.state("clearing").tween(dimmer, Fade{0}, 0s, 0.35s);
    // These two belong to the timeline as a whole rather than to one state, so the scene can be
    // cleared from "dimming" and from "spotlight" alike.
    timeline.on(anim::NextAnim, anim::fadeIn, "dimming").on(anim::NextAnim, anim::fadeOut, "clearing");
    set.prizes.prizeFadeWindow = timeline;
}

}  // namespace

// The backdrop goes in first, since what is added later lies over it, and the fade and the prize
// window go in last.
void buildClassicLayout(const Set& set) {
    addBackdrop(set);
    addBirdHouse(set);
    addRingAndChute(set);
    // The ring ends at 284 + 207 = 491 and the badge begins at 475, so it overlaps the ring's
    // lowest 16 units. The result is ignored because nothing else here needs to move for it.
    addKindBadge(set, Box::around({ringCentre.x, 504}, {400, 58}));
    addClassicTables(set);
    addRankingBars(set, {1112, 66, 712, 644});
    addBoard(set, {96, 722, 800, 304});
    addLeadingCards(set, {908, 722, 916, 304});

    addFadeWindow(set);
    addClassicPrizeWindow(set);
}

}  // namespace bingo::match
