// The cloud layout: a blue sky, with the ball on a cloud beside its tray.
#include "feed/screen_numbers.hpp"
#include "match/backdrop_effects.hpp"
#include "screens/match/ball_template.hpp"
#include "screens/match/pieces.hpp"

namespace bingo::match {
namespace {

constexpr Vec2 ballCentre{266, 282};
// From there into the cloud that the ball stands on.
constexpr Vec2 intoCloud{0, 160};
// The tray runs to the right from the newest place, so the next older ball lies at {622, 426}. The
// oldest leaves in the same direction, 122 further on.
constexpr BallRoute route{.display = Box::around(ballCentre, {304, 304}),
                          .firstHandle = {380, 230},
                          .secondHandle = {480, 300},
                          .newestPlace = {512, 426},
                          .step = {110, 0},
                          .sizeInChute = 100,
                          .wayOut = {122, 0}};

void addBackdrop(const Set& set) {
    // A super match changes both the sky and the colour of the rays.
    const bool super = isSuperMatch(set.screen.number);
    kit::addBackdrop(set.scene, super ? kit::Backdrop::deepBlue : kit::Backdrop::clouds);
    Object& rays = set.scene.child("rays", Box::around(ballCentre, {620, 620}));
    rays.add<Sky>("fx/rays").color = super ? kit::gold : white.withAlpha(0.7);
    if (set.detail == kit::Detail::full) rays.add<RotatingSky>().RotateSpeed = 4;
}

// All six stand in the same place, and keep the ball on show while it flies to the tray.
Object& addFixedSlots(const Set& set) {
    // Invisible until a ball has been called; riseAndSink then shows it and hides it again for
    // each ball.
    Object& podium = set.scene.child("fixed slots", route.display);
    podium.alpha = 0;
    // The journey gets the body and the number of each copy to fill in. All of them start
    // inactive, or they would show on top of each other.
    for (BallJourney::FixedSlot& slot : set.journey.BallFix) {
        const kit::Ball ball = kit::addBall(podium, podium.area(), kit::BallPaint::tint);
        ball.root->active = false;
        slot = {ball.body, ball.number};
    }
    return podium;
}

// Each ball rises from the cloud, and its copy sinks back into it to make way for the next.
void riseAndSink(const BallTimeline& timeline, Object& podium) {
    constexpr Time called = BallTimeline::calledAt;
    constexpr Time sunk = BallTimeline::nextBallAt;
    // The steps from `called` to `called` take no time: they put the podium back to full size, in
    // place and visible, which undoes the sinking of the ball before. They fall on the moment when
    // the real ball has finished rising, so the copy appears exactly over it.
    timeline.appearing.tween(timeline.ball, Move{intoCloud, {}}, 0s, called, ease::out)
        .tween(podium, Scale{1}, called, called)
        .tween(podium, Move{Vec2{}}, called, called)
        .tween(podium, Fade{1}, called, called);
    // The copy shrinks and sinks from 0.2 s to 0.65 s. It stops at a tenth of its size, so the
    // last step hides what is left just as the next ball is called for.
    timeline.rolling.tween(podium, Scale{0.1}, 0.2s, sunk, ease::in)
        .tween(podium, Move{intoCloud}, 0.2s, sunk, ease::in)
        .tween(podium, Fade{0}, sunk, sunk);
}

// What the final ball stands in front of.
struct Spotlight {
    Object& root;
    Particles& sparks;
};

Spotlight addSpotlight(const Set& set) {
    Object& root = set.scene.child("spotlight");
    // Drawn at the dimmer's level, while the final ball moves to spotlightOrder in its finale.
    root.drawOrder = dimmerOrder;
    root.alpha = 0;
    root.add<Image>(kit::bar(kit::navy.withAlpha(0.8), 0));
    if (set.detail == kit::Detail::full) kit::addRays(root, Box::around(spotlight, {1100, 1100}), kit::skyEdge);
    Object& sign = addImage(root, {640, 836, 640, 120}, kit::cloudPlaque()).object();
    addLabel(sign, sign.area().inset(40, 0), "ÚLTIMA BOLA", kit::amountText(78, kit::navy));

    Emitter sparks = kit::sparkBurst(set.detail);
    sparks.burst *= 2;
    sparks.size = {36, 72};
    sparks.speed = {1200, 2400};
    sparks.lifetime = {1, 1.6};
    return {root, kit::addParticles(root, Box::around(spotlight, {200, 200}), sparks)};
}

void addBallAndTray(const Set& set) {
    addImage(set.scene, {452, 368, 680, 116}, kit::cloudPanel(kit::pill, {rgb(0xF6FBFF), rgb(0xC4E4FC)}, white));
    const Sprite hollow = kit::bar({rgb(0xA6CFF0), rgb(0xDDEFFD)}, kit::pill);
    // One hollow for each slot from the newest down to slot 1, using the same sum as the balls'
    // own places, so that each ball comes to rest over a hollow.
    for (int place = 0; place < BallJourney::chuteSlots - 1; ++place) {
        addImage(set.scene, Box::around(route.newestPlace + route.step * place, {88, 88}), hollow);
    }
    addGreeting(set, route.display).add<Image>(kit::cloudDisc());
    Object& podium = addFixedSlots(set);
    const Spotlight light = addSpotlight(set);
    addBalls(set, route, [&podium, light](const BallTimeline& timeline) {
        riseAndSink(timeline, podium);
        // Hides the copy at once when the finale starts; otherwise a second final ball would stay
        // on the cloud while the real one flies away.
        timeline.finale.tween(podium, Fade{0}, 0s, 0s)
            .tween(light.root, Fade{1}, 0s, 0.5s)
            .at(BallTimeline::surpriseAt, light.sparks, &Particles::play);
    });

    // Added after the balls and the podium so that it covers them. They sink to 282 + 160 = 442,
    // which is inside this cloud's span from 404 to 488.
    addImage(set.scene, {86, 404, 360, 84}, "sky/cloud-bank");
    addServerCounter(set, {166, 440, 200, 38});
    Object& disc = addImage(set.scene, {1021, 373, 106, 106}, kit::bar(kit::fill::deepBlue, kit::pill)).object();
    addLabel(disc, {0, 17, 106, 30}, "BOLA", kit::nameText(24, kit::paleBlue));
    addBallCounter(disc, {8, 44, 90, 48}, kit::amountText(44));
}

}  // namespace

void buildCloudLayout(const Set& set) {
    addBackdrop(set);
    addCloudTables(set);
    addBallAndTray(set);
    addBoard(set, {96, 498, 1036, 294});
    addLeadingCards(set, {96, 806, 1036, 220});
    // The badge ends at 54 + 52 = 106, so the ranking starts at 114, 8 below it. With no badge it
    // starts at 54 and gains those 60 units, and in both cases it ends at 1026.
    const double top = addKindBadge(set, {1148, 54, 676, 52}) ? 114 : 54;
    addRankingBars(set, {1148, top, 676, 1026 - top});
    addCloudPrizeWindow(set);
}

}  // namespace bingo::match
