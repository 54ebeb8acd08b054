#include "match/backdrop_effects.hpp"
#include "match/color_cycle.hpp"
#include "match/effect_buttons.hpp"
#include "match/hand_made_match.hpp"
#include "match/particle_effects.hpp"
#include "match/rectangle_edges.hpp"

namespace bingo {
namespace {

TEST(Backdrop, IsDayBetweenSixAndEighteenAndNightAtEveryOtherTime) {
    const std::vector<std::pair<int, bool>> times{{0, false},    {3600, false},  {21600, false}, {21601, true},
                                                  {64799, true}, {64800, false}, {72000, false}, {84000, false}};
    for (const auto& [time, day] : times) {
        SCOPED_TRACE(time);
        HandMadeMatch match(rig::Layout::classic);
        drawOf({1, 2});
        LoadingData::horarioAtualStatic = time;
        match.frame(150);
        match.open();
        match.frame(0);
        const Parallax& backdrop = *match.stage().root().find("hills")->get<Parallax>();
        EXPECT_EQ(backdrop.renderer->material, day ? backdrop.dayMaterial : backdrop.nightMaterial);
        EXPECT_EQ(backdrop.ambientLight->intensity, day ? 1.7 : 1.0);
        EXPECT_NEAR(backdrop.renderer->material->textureOffset.x, day ? 0.5005 : 0.5015, 1e-6);
        EXPECT_GT(Sky::Instance->material->rotation, 360);
    }
}

TEST(ColorLerper, FadesRoundItsListAndDropsTheTimeBeyondAStep) {
    Ref<Image> image;
    Journey journey([&](Object& root) {
        image = root.add<Image>();
        root.add<ColorLerper>().colors = {rgb(0xC80000), rgb(0x00C800), rgb(0x0000C8)};
    });
    const std::vector<std::pair<double, Color>> frames{
        {0.75, rgb(0x646400)}, {0.75, rgb(0x00C800)}, {1, rgb(0x00C800)}, {2, rgb(0x0000C8)}, {0.75, rgb(0x640064)}};
    for (const auto& [length, color] : frames) {
        journey.frame(length);
        EXPECT_EQ(image->color, color);
    }
}

TEST(ColorLerper, SaysOnceThatItHasTooFewColoursAndRunsOn) {
    for (const std::vector<Color>& colors : {std::vector<Color>{}, std::vector{black}}) {
        Ref<Image> image;
        Journey journey([&](Object& root) {
            image = root.add<Image>();
            root.add<ColorLerper>().colors = colors;
        });
        journey.advance(4);
        EXPECT_EQ(std::ranges::count(journey.console.lines, "Need to setup colors array in inspector"), 1);
        EXPECT_EQ(image->color, colors.empty() ? white : black);
    }
}

TEST(ParticleSwitches, HoldBackWhatTheScreenHasTurnedOff) {
    Journey journey([](Object&) {});
    Object& root = journey.stage().root();
    auto& particles = root.add<Particles>(Emitter{});
    auto& confetti = root.add<ParticlesController>();
    auto& coins = root.add<CoinsParticleController>();
    confetti.confettis = coins.coinParticles = particles;
    confetti.Cloud_Version = true;
    confetti.SpawnConfettis();
    coins.StartEmittingCoins();
    EXPECT_FALSE(particles.emitting());

    coins.ActivateParticles = true;
    coins.StartEmittingCoins();
    EXPECT_TRUE(particles.emitting());
    coins.ActivateParticles = false;
    coins.StopEmittingCoins();
    EXPECT_FALSE(particles.emitting());
}

TEST(ShowCoin, ShowsOneButtonsEffectsAtATime) {
    Journey journey([](Object&) {});
    Object& root = journey.stage().root();
    auto& buttons = root.add<ShowCoin>();
    for (int button = 0; button < 4; ++button) {
        buttons.effects.emplace_back(root.child("effect"));
        buttons.labels.emplace_back(addLabel(root, {}, "", {}));
    }
    const auto shown = [&](void (ShowCoin::*press)()) {
        (buttons.*press)();
        std::string state;
        for (const Ref<Object>& effect : buttons.effects) state += effect->active ? 'x' : '.';
        for (const Ref<Label>& label : buttons.labels) state += label->color == rgb(0xFF0000) ? 'R' : '-';
        return state;
    };
    EXPECT_EQ(shown(&ShowCoin::ShowEffect2), "xx..-R--");
    EXPECT_EQ(shown(&ShowCoin::ShowEffect4), "..xx---R");
    EXPECT_EQ(shown(&ShowCoin::ShowEffect1), "x...R---");
    EXPECT_EQ(shown(&ShowCoin::ShowEffect3), "..x.--R-");
}

TEST(ChangingRectPositions, MovesOneEdgeEach) {
    Journey journey([](Object&) {});
    Object& rectangle = journey.stage().root().child("rectangle");
    ChangingRectPositions::SetLeft(rectangle, 1);
    ChangingRectPositions::SetRight(rectangle, 10);
    ChangingRectPositions::SetTop(rectangle, 20);
    ChangingRectPositions::SetBottom(rectangle, 2);
    EXPECT_EQ(rectangle.lowerLeft(), (Vec2{1, 2}));
    EXPECT_EQ(rectangle.upperRight(), (Vec2{-10, -20}));
}

}  // namespace
}  // namespace bingo
