/*
 * Plays hand-made draws through the match screens and checks the balls, the chute, the sounds and
 * the way back to the lobby. A test builds the match, gives it the balls and then opens the
 * screen, in that order, because the draw is read from what was set before. From there it steps to
 * a ball, presses keys or lets time pass, and looks at the ball objects that the screen's
 * controller holds.
 */
#include "match/ball_spawner.hpp"
#include "match/chute_place.hpp"
#include "match/hand_made_match.hpp"
#include "match/particle_effects.hpp"

namespace bingo {
namespace {

using testing::ElementsAre;

// Reads the places in the order in which the controller keeps the balls, the oldest first. A match
// has to be open, as the list belongs to its controller.
std::vector<int> chutePositions() {
    std::vector<int> positions;
    for (const Ref<Object>& ball : JsonController::Instance->bingoBall_Clones) {
        positions.push_back(ball->get<PosicaoNaFila>()->posicao);
    }
    return positions;
}

TEST(Draw, EndsAtTheFirstZeroAndLeavesTheScreenThoughNobodyWon) {
    for (const rig::Layout layout : bothLayouts) {
        HandMadeMatch match(layout);
        // The zero stands third, so 17 is not called and 90 is the final ball, followed by the
        // drums and the surprise.
        drawOf({7, 90, 0, 17});
        match.open();
        EXPECT_TRUE(match.waitForScreen(Scene_Lobby, 20));
        EXPECT_THAT(match.clipsPlayed(),
                    ElementsAre("match/ball-appears", "numbers/7", "match/bird-house", "match/ball-appears",
                                "numbers/90", "match/bird-house", "match/drums", "match/surprise"));
    }
}

// No balls are given before the screen opens, and it has to leave by itself without a sound.
TEST(Draw, LeavesTheScreenWhenThereIsNoBallAtAll) {
    for (const rig::Layout layout : bothLayouts) {
        HandMadeMatch match(layout);
        match.open();
        EXPECT_TRUE(match.waitForScreen(Scene_Lobby, 8));
        EXPECT_THAT(match.clipsPlayed(), testing::IsEmpty());
    }
}

TEST(Draw, PaintsEachBallByItsFifteen) {
    // Numbers on both sides of three limits, one for each of the six ranges: 15 is the last of the
    // first range and 16 the first of the second.
    const std::vector<int> balls{15, 16, 45, 46, 75, 76};
    for (const rig::Layout layout : bothLayouts) {
        HandMadeMatch match(layout);
        drawOf(balls);
        match.open();
        const JsonController& controller = *JsonController::Instance;
        for (std::size_t range = 0; range < balls.size(); ++range) {
            const Image& ball = *controller.bingoBall_Clones.back()->get<Image>();
            if (layout == rig::Layout::cloud) {
                EXPECT_EQ(ball.color, controller.bingoBall_Colors[range]);
            } else {
                EXPECT_EQ(ball.sprite, controller.bingoBall_Sprites[range]);
            }
            // Calls the next ball by hand, so the newest at the back of the list is the one for
            // the next range.
            match.press(Key::c);
        }
        EXPECT_EQ(match.draw().actualBall, 6) << "the last press finds no ball left";
    }
}

TEST(Draw, ShiftsTheChuteAtTheSixthBallAndRemovesWhatLeavesIt) {
    HandMadeMatch match(rig::Layout::classic);
    drawOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    match.open();
    // Held on to in order to see later that the object itself is gone, not merely off the list.
    const Ref<Object> first = JsonController::Instance->bingoBall_Clones.front();
    match.playTo(5);
    EXPECT_THAT(chutePositions(), ElementsAre(1, 2, 3, 4, 5));
    // The places read the same as before because the remaining balls moved up; the changed front
    // shows that the oldest left.
    match.playTo(6);
    EXPECT_THAT(chutePositions(), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_NE(JsonController::Instance->bingoBall_Clones.front().get(), first.get());
    match.playTo(9);
    EXPECT_FALSE(first);
    // Nine balls have been called, so the ones that left must really have been removed from the
    // canvas.
    EXPECT_EQ(JsonController::Instance->bingoBall_CanvasParent->children().size(), 6U);
}

TEST(Draw, SurvivesBallsSpawnedOutOfTurn) {
    for (const rig::Layout layout : bothLayouts) {
        HandMadeMatch match(layout);
        std::vector<int> balls(30);
        std::ranges::generate(balls, [number = 0]() mutable { return ++number; });
        drawOf(balls);
        match.open();
        match.playTo(7);
        // In one frame's time, so that they reach the chute together.
        match.frameTime = 0;
        for (int press = 0; press < 3; ++press) match.press(Key::c);
        // Without time passing again the match could not reach its end.
        match.frameTime = 0.05;
        // Seven by turn and three by key: each press counts, even within one instant.
        EXPECT_EQ(match.draw().actualBall, 10);
        EXPECT_TRUE(match.waitForScreen(Scene_Lobby, 100));
    }
}

TEST(Draw, KeepsTheNewestBallInOneFixedSlotAfterAnother) {
    HandMadeMatch match(rig::Layout::cloud);
    const std::vector<int> balls{5, 20, 35, 50, 65, 80, 9, 24};
    drawOf(balls);
    match.open();
    const auto& slots = match.draw().BallFix;
    for (std::size_t step = 0; step < 7; ++step) {
        match.playTo(static_cast<int>(step) + 1);
        // Balls one to six take slots 0 to 5, and the seventh stays in slot 5.
        const std::size_t used = std::min<std::size_t>(step, 5);
        EXPECT_EQ(slots[used].number->text, std::to_string(balls[step]));
        EXPECT_EQ(slots[used].image->color, JsonController::Instance->bingoBall_Colors[step % 6]);
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            EXPECT_EQ(slots[slot].image && slots[slot].image->object().active, slot == used);
        }
    }

    const Color before = slots.back().image->color;
    match.draw().Fire_Flag = true;
    // Emptied so that a picture found afterwards must have been set by the next ball.
    slots.back().image->sprite = {};
    match.playTo(8);
    EXPECT_TRUE(slots.back().image->sprite);
    // In this mode the ball gets a picture, and the slot keeps the colour of the 9 although 24
    // belongs to another range.
    EXPECT_EQ(slots.back().image->color, before);
}

TEST(Draw, CountsDownOnTheServerCounterAndThenFollowsTheBalls) {
    HandMadeMatch match(rig::Layout::cloud);
    drawOf({23, 61, 4});
    match.open();
    // After the countdown the label gives the count and the number: "1/23" is the first ball, 23.
    for (const char* text : {"SB (3)", "SB (2)", "SB (1)", "SBOK 1/23", "SBOK 2/61"}) {
        EXPECT_TRUE(match.waitForText(text, 4)) << text;
    }
}

TEST(Draw, CyclesTheColourOfTheClassicFinalBallUntilTheSurprise) {
    HandMadeMatch match(rig::Layout::classic);
    drawOf({23, 61});
    match.open();
    match.playTo(2);
    const auto& balls = JsonController::Instance->bingoBall_Clones;
    const Image& last = *balls.back()->get<Image>();
    // The earlier ball keeps its plain colour while the final one changes.
    EXPECT_EQ(balls.front()->get<Image>()->color, white);
    EXPECT_NE(last.color, white);
    ASSERT_TRUE(match.advanceUntil([&] { return match.timesPlayed("match/surprise") > 0; }, 8));
    match.advance(0.5);
    EXPECT_EQ(last.color, white);
    EXPECT_GT(ParticlesController::Instance->confettis->count(), 0U);
}

TEST(Draw, HasABackControlInTheLiveScreensOnly) {
    HandMadeMatch match(rig::Layout::classic);
    drawOf({1, 2, 3});
    match.open(0, Scene_PartidaLight);
    match.press(Key::submit);
    EXPECT_EQ(match.screen(), Scene_PartidaLight) << "a stray press must not end the show";
    // Left first moves to the back control; only then does submit use it.
    match.press(Key::left);
    match.press(Key::submit);
    EXPECT_EQ(match.screen(), Scene_LobbyLight);

    match.open(0, Scene_Partida);
    match.touch(match.stage().root().find("back")->position);
    EXPECT_EQ(match.screen(), Scene_Lobby);

    // The super draw and the replay show a badge and have no way out before the end.
    for (const auto& [screen, badge] :
         {std::pair{Scene_SuperSorteio_Partida, "SUPER SORTEIO"}, std::pair{Scene_Replay_PartidaLight, "REPLAY"}}) {
        match.open(0, screen);
        match.advance(5);
        EXPECT_FALSE(match.stage().root().find("back"));
        EXPECT_TRUE(match.shows(badge));
    }
}

}  // namespace
}  // namespace bingo
