#include "standin/documents.hpp"
#include "support/feed_screens.hpp"

namespace bingo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// With 30 balls the last one has index 29, which the tests below rely on.
standin::Game smallGame(bool superDraw = false) {
    return standin::playGame(1, 812, {.cards = 8, .balls = 30}, superDraw);
}

bool firstFlag() {
    return CarregandoScenePartida::Instance->LOBBY_ONLY_Entrar_Na_Partida_1;
}

// Lobbies 1 and 3 lead to 2 and 4, or to 9 and 10 for a super draw.
TEST(HandOver, ARunningMatchIsEnteredFiveSecondsAfterItsData) {
    for (const auto& [lobby, superDraw, match] :
         {std::tuple{1, false, 2}, {3, false, 4}, {1, true, 9}, {3, true, 10}}) {
        FeedJourney tv(lobby, lobbyState::running);
        // The data comes late on purpose: the five seconds must count from its arrival and not
        // from the opening of the lobby.
        tv.advance(8);
        tv.feed().processJsonData(standin::matchDocument(smallGame(superDraw)));
        tv.advance(1);
        EXPECT_TRUE(firstFlag());
        EXPECT_THAT(tv.neighbours().calls, ElementsAre("flag 2"));
        EXPECT_EQ(tv.dot(), statusColor::error);
        EXPECT_NEAR(1 + tv.timeToNextScreen(10), 5.1, 0.1);
        EXPECT_EQ(tv.screen(), match);
    }
}

TEST(HandOver, AScheduledMatchOnlyRaisesTheFirstFlagAndOtherStatesNothing) {
    for (const std::string_view state : {lobbyState::scheduled, lobbyState::notRegistered}) {
        FeedJourney tv(Scene_Lobby, state);
        tv.advance(1);
        // The state alone must not raise the flag; it takes the match data as well.
        EXPECT_FALSE(firstFlag());
        tv.feed().processJsonData(standin::matchDocument(smallGame()));
        tv.advance(10);
        EXPECT_EQ(firstFlag(), state == lobbyState::scheduled);
        EXPECT_THAT(tv.neighbours().calls, IsEmpty());
        EXPECT_THAT(tv.screensOpened(), ElementsAre(Scene_Lobby));
    }
}

TEST(HandOver, TheMatchIsCarriedIntoItsScreenAndNoFurther) {
    standin::Game game = smallGame();
    // The shares are in centavos: 125050 has to reach the neighbours as "1.250,50".
    game.accumulatedLimit = 41;
    game.wins[standin::kuadra].share = 5000;
    game.wins[standin::kina].share = 125050;
    game.wins[standin::keno].share = 12345678;
    // Whichever screen comes between, the carried match must be gone afterwards. Opening the match
    // screen again then shows no draw number and reports a failure.
    for (const int next : {Scene_Lobby, Scene_SuperSorteio_WaitRoom, Scene_ReplayLight}) {
        FeedJourney tv(Scene_Lobby);
        tv.feed().processJsonData(standin::matchDocument(game));
        tv.open(Scene_Partida);
        EXPECT_THAT(tv.neighbours().calls,
                    ElementsAre("paid 50,00 1.250,50 123.456,78", "acumulado 41", "tables", "balls"));
        EXPECT_TRUE(tv.shows("812"));
        EXPECT_EQ(tv.feed().rodadaData->bola[29].bola_corrente, game.steps.back().ball);

        tv.open(next);
        EXPECT_FALSE(LoadingData::preenchimentoEncerrado);
        tv.open(Scene_Partida);
        EXPECT_FALSE(tv.shows("812"));
        EXPECT_THAT(tv.takeFailures(), ElementsAre(testing::HasSubstr("no match was carried")));
    }
}

// Static members would survive the restart with their old values unless it resets them.
TEST(HandOver, ARestartForgetsTheCarriedMatch) {
    FeedJourney tv(Scene_Lobby, lobbyState::scheduled);
    tv.feed().processJsonData(standin::matchDocument(smallGame()));
    tv.restart();
    EXPECT_FALSE(LoadingData::preenchimentoEncerrado);
    EXPECT_EQ(LoadingData::horarioAtualStatic, 0);
    EXPECT_THAT(*LoadingData::valoresTablesReceiver, IsEmpty());
}

TEST(HandOver, TheResetBlanksTheCountedRowsOfEveryBall) {
    FeedJourney tv(Scene_Lobby);
    tv.feed().processJsonData(standin::matchDocument(smallGame()));
    // The count limits the reset: at 3, rows 0 to 2 of each ball are blanked and row 3 keeps its
    // data.
    LoadingData::totalDeCartelas = 3;
    LoadingData::ClearRodadasList();
    const ball0xList& last = LoadingData::rodadaDataReceiver->bola[29];
    EXPECT_EQ(last.bola_corrente, 0);
    EXPECT_EQ(last.cartelas_rank[2], dadosRankingList());
    EXPECT_NE(last.cartelas_rank[3], dadosRankingList());
}

TEST(HandOver, AWaitingRoomDownloadsAfterFiveSecondsAndThenOpensItsChest) {
    FeedJourney tv(Scene_SuperSorteio_WaitRoom);
    // Just before the five seconds are over nothing may be requested; at 5.3 seconds the answer
    // must already have opened the chest.
    tv.advance(4.9);
    EXPECT_THAT(tv.http.urls, IsEmpty());
    EXPECT_EQ(tv.feed().superSorteio_bau_Animator->integer(anim::NextAnim), anim::atRest);
    tv.advance(0.4);
    EXPECT_EQ(tv.feed().superSorteio_bau_Animator->integer(anim::NextAnim), anim::chestOpens);
    EXPECT_EQ(tv.feed().superSorteio_Cortina->integer(anim::NextAnim), anim::curtainsClose);
    EXPECT_EQ(tv.feed().superSorteio_Coins->emitter.rate, 100);
    EXPECT_FALSE(tv.feed().superSorteio_Coins->emitter.looping);
}

TEST(HandOver, AReplayIsHandedOverOnceHoweverOftenItArrives) {
    FeedJourney tv(Scene_Replay);
    tv.feed().replayID = "4820";
    tv.startDownload();
    tv.advance(1);
    EXPECT_EQ(tv.dot(), statusColor::completed);
    // A broken document after the whole one must not make the neighbours hear of the replay again.
    tv.feed().processJsonData("broken");
    tv.advance(5);
    EXPECT_EQ(tv.http.urls.size(), 2);
    EXPECT_THAT(tv.neighbours().calls, ElementsAre("replay arrived"));
}

}  // namespace
}  // namespace bingo
