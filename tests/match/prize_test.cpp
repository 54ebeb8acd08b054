#include "match/ball_spawner.hpp"
#include "match/hand_made_match.hpp"

namespace bingo {
namespace {

void win(ball0xList& step, std::initializer_list<std::size_t> rows = {0}) {
    for (const std::size_t row : rows) step.cartelas_rank[row].premio = "premio";
}

TEST(PrizeWindow, ShowsOnlyTheWinnersAmongTheFirstSixRows) {
    HandMadeMatch match(rig::Layout::cloud);
    rodadasList& draw = drawOf({1, 2, 3}, 7);
    win(draw.bola[0], {6});
    win(draw.bola[1], {0, 2, 5, 6});
    match.open();
    match.playTo(2);
    EXPECT_EQ(match.timesPlayed("match/prize"), 0);
    match.advance(5);
    std::vector<std::string> winners = match.texts();
    std::erase_if(winners, [](const std::string& text) { return !text.starts_with(" GANHADOR"); });
    EXPECT_THAT(winners, testing::ElementsAre(" GANHADOR: Bar 0", " GANHADOR: Bar 2", " GANHADOR: Bar 5"));
    EXPECT_EQ(match.ranking().cartela_Prize[1].numbers[0]->text, "21");
}

TEST(PrizeWindow, HoldsABallForSevenSecondsAndTheFinalBallUntilTheCurtains) {
    HandMadeMatch match(rig::Layout::classic);
    rodadasList& draw = drawOf({1, 2});
    win(draw.bola[0]);
    win(draw.bola[1]);
    match.open();
    const auto timeUntil = [&](const std::function<bool()>& condition) {
        const double before = match.now();
        match.advanceUntil(condition, 20);
        return match.now() - before;
    };
    const auto windowUp = [&] { return match.prizes().windowIsUp(); };
    timeUntil(windowUp);
    EXPECT_NEAR(timeUntil(std::not_fn(windowUp)), 7, 0.06);
    EXPECT_EQ(match.prizes().prizeJourney, DetectandoPremios::Tier::kina);

    timeUntil(windowUp);
    EXPECT_NEAR(timeUntil([] {
                    return JsonController::Instance->courtainsAnimator->integer(anim::NextAnim) == anim::curtainsClose;
                }),
                9, 0.06);
    EXPECT_EQ(match.prizes().prizeJourney, DetectandoPremios::Tier::kina);
    EXPECT_EQ(match.prizes().prizeWindow->object().offset, Vec2{});
    const Object& curtains = *JsonController::Instance->courtains;
    EXPECT_EQ(curtains.parent()->children().back().get(), &curtains);
}

TEST(PrizeWindow, RaisedByTheDebugKeyGoesAgainWithoutMovingTheTier) {
    HandMadeMatch match(rig::Layout::classic);
    drawOf({1, 2, 3, 4, 5, 6});
    match.open();
    match.playTo(1);
    match.press(Key::p);
    EXPECT_TRUE(match.prizes().windowIsUp());
    match.playTo(4);
    EXPECT_FALSE(match.prizes().windowIsUp());
    EXPECT_EQ(match.prizes().prizeJourney, DetectandoPremios::Tier::kuadra);
}

TEST(PrizeWindow, RaisedByTheDebugKeyDoesNotCostAWinningBallItsOwn) {
    HandMadeMatch match(rig::Layout::cloud);
    win(drawOf({1, 2, 3}).bola[0], {1});
    match.open();
    match.playTo(1);
    match.press(Key::p);
    EXPECT_TRUE(match.waitForText(" GANHADOR: Bar 1", 12));
    match.playTo(2);
    EXPECT_EQ(match.prizes().prizeJourney, DetectandoPremios::Tier::kina);
}

TEST(PrizeWindow, ShowsAFourthWinningBallUnderTheKenoWithoutAFanfare) {
    HandMadeMatch match(rig::Layout::classic);
    rodadasList& draw = drawOf({1, 2, 3, 4});
    for (std::size_t step = 0; step < 4; ++step) win(draw.bola[step], {step});
    LoadingData::cartela_PremioDistribuido = "7,50";
    match.open();
    match.playTo(4);
    match.advance(10);
    EXPECT_THAT(match.texts(), testing::IsSupersetOf({"$7,50", "103-Bar 3"}));
    EXPECT_TRUE(match.waitForScreen(Scene_Lobby, 10));
    EXPECT_EQ(match.timesPlayed("match/prize"), 3);
}

// The Kuadra falls on ball 1 and the Kina on ball 2. The table is looked at after ball 3's check.
TEST(AccumulatedTable, RunsWhileThePrizeCanBeWon) {
    struct Case {
        rig::Layout layout;
        int limit;
        int leaderMisses;
        bool running;
        int heartBeats;
    };
    const std::vector<Case> cases{
        {rig::Layout::cloud, 3, 1, true, 0},    {rig::Layout::cloud, 2, 1, false, 0},
        {rig::Layout::classic, 2, 0, false, 0}, {rig::Layout::classic, 5, 2, true, 1},
        {rig::Layout::classic, 5, 3, false, 0}, {rig::Layout::classic, 6, 3, true, 0},
        {rig::Layout::classic, 3, 0, true, 1},  {rig::Layout::classic, 3, 1, false, 0},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << one.limit << ", missing " << one.leaderMisses);
        HandMadeMatch match(one.layout);
        rodadasList& draw = drawOf({1, 2, 3, 4});
        win(draw.bola[0]);
        win(draw.bola[1]);
        for (ball0xList& step : draw.bola) {
            auto& flags = step.cartelas_rank[0].cells.flags;
            std::fill(flags.begin() + one.leaderMisses, flags.end(), 1);
        }
        match.open(one.limit);
        match.playTo(3);
        match.advance(2);
        EXPECT_EQ(match.prizes().acumuladoTable->enabled, one.running);
        EXPECT_EQ(match.timesPlayed("match/heart-beat"), one.heartBeats);
    }
}

}  // namespace
}  // namespace bingo
