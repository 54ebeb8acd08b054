// The feed's recoveries, on the real screens.
#include "feed/match_feed.hpp"
#include "feed/screen_numbers.hpp"
#include "support/journey.hpp"

namespace bingo {
namespace {

using testing::ElementsAre;

constexpr std::string_view matchPath = "partida-corrente/25-feed";

// A television that is switched on during match 4821. Its feed has an address of its own, so that faults spare the
// lobby.
rig::Setup duringAMatch(rig::Layout layout, int lobby) {
    // A negative start means that the match began a minute before the television was switched on.
    rig::Setup setup = rig::inLobby({.firstMatchIn = -60, .game = {.cards = 8, .balls = 40}}, layout, isLight(lobby));
    setup.config.server.matchVersion = "feed";
    return setup;
}

TEST(FeedJourneys, ARunningMatchIsEnteredFiveSecondsAfterAWholeDocumentAndThenStays) {
    for (const rig::Layout layout : {rig::Layout::cloud, rig::Layout::classic}) {
        Journey tv(duringAMatch(layout, Scene_Lobby));
        // Two spoilt answers and then a good one, which makes the three requests counted below.
        // The message stays the one for a running match.
        tv.server.inject(standin::garbage(), matchPath, 2);
        ASSERT_TRUE(tv.waitForText("Partida em Andamento.\nEntrando...", 2));
        ASSERT_TRUE(tv.advanceUntil([] { return LoadingData::preenchimentoEncerrado; }, 6));
        EXPECT_EQ(tv.server.requestCount(matchPath), 3);

        const double complete = tv.now();
        ASSERT_TRUE(tv.waitForScreen(Scene_Partida, 6));
        EXPECT_NEAR(tv.now() - complete, 5.1, 0.1);
        // Long enough for the watchdog to have sent an empty match screen back to its lobby, so
        // staying here shows that the match was carried over.
        tv.advance(16);
        EXPECT_TRUE(tv.shows("4821"));
        EXPECT_THAT(tv.screensOpened(), ElementsAre(Scene_Lobby, Scene_Partida));
    }
}

TEST(FeedJourneys, AFailedDownloadIsShownAndTheReloadedLobbyEntersTheMatch) {
    Journey tv(duringAMatch(rig::Layout::classic, Scene_LobbyLight));
    tv.server.inject(standin::errorStatus(503), matchPath, 1);
    EXPECT_TRUE(tv.waitForText("Houve um erro de conexão. Aguarde...", 2));
    EXPECT_TRUE(tv.waitForScreen(Scene_PartidaLight, 10));
    // The lobby is listed twice because the failure reloads it, and the second visit downloads the
    // match.
    EXPECT_THAT(tv.screensOpened(), ElementsAre(Scene_LobbyLight, Scene_LobbyLight, Scene_PartidaLight));
}

TEST(FeedJourneys, AMatchScreenWithoutAMatchSaysSoAndReturnsToItsLobby) {
    for (const rig::Layout layout : {rig::Layout::cloud, rig::Layout::classic}) {
        for (const auto& [match, lobby] : {std::pair{2, 1}, {9, 1}, {12, 1}, {4, 3}, {10, 3}, {14, 3}}) {
            SCOPED_TRACE(match);
            Journey tv({.settings = rig::television(layout), .firstScreen = match, .frameTime = 0.25});
            // By now the message is up, but the return to the lobby is still about two seconds
            // away.
            tv.advance(12);
            EXPECT_TRUE(tv.shows("O sorteio não foi carregado."));
            EXPECT_TRUE(tv.waitForScreen(lobby, 4));
            // The failure reported on entry is expected, and there must be exactly one.
            EXPECT_THAT(tv.takeFailures(), ElementsAre(testing::HasSubstr("no match was carried")));
        }
    }
}

}  // namespace
}  // namespace bingo
