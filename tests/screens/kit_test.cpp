/*
 * Judges stage scenery by what reaches the canvas. A recording Canvas takes down the sprite and
 * box of each sprite call, boxesOf picks out one sprite, and the tests compare those boxes after
 * moving time on or changing a state. Geometry, number and change over time can so be checked as
 * plain numbers.
 */
#include "screens/kit/kit.hpp"

#include <algorithm>

#include "feed/anim.hpp"
#include "support/journey.hpp"

namespace bingo::kit {
namespace {

struct Drawn {
    Sprite sprite;
    Box box;
};

std::vector<Drawn> drawn(Journey& journey) {
    struct Recorder : Canvas {
        void sprite(const Sprite& sprite, Color, const Cover&, const Pose& pose) override {
            all.push_back({sprite, pose.bounds()});
        }
        std::vector<Drawn> all;
    } recorder;
    journey.stage().draw(recorder);
    return recorder.all;
}

std::vector<Box> boxesOf(Journey& journey, const Sprite& sprite) {
    std::vector<Box> boxes;
    for (const Drawn& one : drawn(journey)) {
        if (one.sprite == sprite) boxes.push_back(one.box);
    }
    return boxes;
}

TEST(Curtains, DrawNothingWhenOpenAndCoverTheScreenEvenIfClosedWhileOpening) {
    // After 0.5 seconds the curtains are told to close from partway, after 3 from fully open. Both
    // have to end in the same two halves.
    for (const double openingFor : {0.5, 3.0}) {
        Ref<Animator> animator;
        Journey journey([&](Object& root) {
            const Curtains curtains = addCurtains(root, Look::classic);
            animator = curtains.root->add<Animator>();
            openCurtains(animator->state("opening"), curtains).when(anim::NextAnim, anim::curtainsClose, "closing");
            closeCurtains(animator->state("closing"), curtains);
        });
        journey.advance(openingFor);
        EXPECT_EQ(drawn(journey).empty(), openingFor > curtainTime.count());

        animator->setInteger(anim::NextAnim, anim::curtainsClose);
        journey.advance(3);
        EXPECT_THAT(boxesOf(journey, "theatre/curtain"),
                    testing::ElementsAre(Box{0, 0, 960, 1080}, Box{960, 0, 960, 1080}));
    }
}

TEST(Bulbs, LieOnTheirOutline) {
    constexpr Box outline{100, 200, 600, 120};
    for (const double radius : {0.0, 40.0, pill}) {
        Journey journey([&](Object& root) { addBulbs(root, outline, radius, 40, 6, Detail::light); });
        // A corner can be no rounder than half the height. Radius 40 leaves a core of 520 by 40;
        // anything above 60 is cut to 60 and leaves 480 by 0.
        const double corner = std::min(radius, outline.h / 2);
        const Box core = outline.inset(corner);
        const std::vector<Box> bulbs = boxesOf(journey, "theatre/bulb-lit");
        EXPECT_NEAR(static_cast<double>(bulbs.size()), 34, 4);
        for (const Box& bulb : bulbs) {
            const Vec2 away = bulb.centre() - core.centre();
            const Vec2 beyond{std::abs(away.x) - core.w / 2, std::abs(away.y) - core.h / 2};
            // A bulb must not lie inside the core. With radius 0 the distance below is 0 for a
            // bulb in the middle too, so only this line would catch it.
            EXPECT_GT(std::max(beyond.x, beyond.y), -0.01);
            EXPECT_NEAR(std::hypot(std::max(beyond.x, 0.0), std::max(beyond.y, 0.0)), corner, 0.01);
        }
    }
}

TEST(Bulbs, ChaseGentlyAndStandStillOnALightScreen) {
    const auto changesInTenSeconds = [](Detail detail) {
        Journey journey([&](Object& root) { addRing(root, {0, 0, 420, 420}, detail); });
        int changes = 0;
        // The loop has no step of its own: frame moves now on, about 600 times in 10 seconds.
        // exchange stores the new boxes in lit and hands back the old ones.
        for (auto lit = boxesOf(journey, "theatre/bulb-lit"); journey.now() < 10;) {
            journey.frame(1.0 / 60);
            const auto before = std::exchange(lit, boxesOf(journey, "theatre/bulb-lit"));
            if (before != lit) ++changes;
        }
        return changes;
    };
    EXPECT_THAT(changesInTenSeconds(Detail::full), testing::AllOf(testing::Gt(0), testing::Le(30)));
    EXPECT_EQ(changesInTenSeconds(Detail::light), 0);
}

TEST(Landscape, TheSkyFollowsTheMaterialOfTheHills) {
    for (const Detail detail : {Detail::full, Detail::light}) {
        Landscape landscape;
        Journey journey([&](Object& root) { landscape = addLandscape(root, Hour::night, detail); });
        EXPECT_EQ(boxesOf(journey, "land/night-sky").size(), 1U);

        // Only the material of the hills is changed; the sky has to pick it up by itself.
        landscape.hills->material = landscape.day;
        journey.advance(0.1);
        for (const char* art : {"land/day-sky", "land/day-hills"}) EXPECT_EQ(boxesOf(journey, art).size(), 1U);
        for (const char* art : {"land/night-sky", "land/night-hills"}) EXPECT_TRUE(boxesOf(journey, art).empty());
    }
}

}  // namespace
}  // namespace bingo::kit
