// The lobby from its first document to the hand-over, with the ways in which that road can be blocked.
#include "support/lobby.hpp"

#include "feed/error_overlay.hpp"
#include "feed/match_feed.hpp"
#include "lobby/countdown.hpp"
#include "stage/download.hpp"
#include "support/journey.hpp"

namespace bingo {
namespace {

using rig::Layout;
using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;

class LobbyJourney : public testing::TestWithParam<Layout> {};

INSTANTIATE_TEST_SUITE_P(BothLayouts, LobbyJourney, testing::Values(Layout::cloud, Layout::classic));

TEST_P(LobbyJourney, CountsDownAloudAndOpensTheMatchOnTime) {
    // The light variant runs through the same lobby checks, but must end in screen 4 instead of 2.
    for (const bool light : {false, true}) {
        Journey tv(lobbyWith({.firstMatchIn = 180}, GetParam(), light));
        const double start = tv.server.startsAt(firstMatch);
        tv.advance(5.5);
        EXPECT_TRUE(curtainsAreOpen(tv));
        // 180 - 5.5 leaves 174.5 s, and the display drops the fraction: 02:54.
        EXPECT_TRUE(tv.shows("02:54"));

        // The advance is worked out from the start of the match, so it lands 7.5 s before it,
        // whatever has passed until now. The display then reads "07".
        tv.advance(start - 7.5 - tv.now());
        EXPECT_FALSE(curtainsAreOpen(tv));
        EXPECT_THAT(tv.texts(), Contains("07"));
        ASSERT_TRUE(tv.waitForScreen(light ? 4 : 2, 20));
        EXPECT_NEAR(tv.now(), start, 2);

        std::vector<std::string> clips{"lobby/two-minutes", "lobby/one-minute", "lobby/donations-closed"};
        clips.insert(clips.end(), 10, "lobby/beep");
        // This compares the whole list, so an extra or repeated clip fails too. It has to be an
        // ASSERT, as the lines below index the first three clips.
        ASSERT_EQ(tv.clipsPlayed(), clips);
        EXPECT_NEAR(start - tv.audio.played[0].time, 121, 1.5);
        EXPECT_NEAR(start - tv.audio.played[1].time, 60, 1.5);
        EXPECT_NEAR(start - tv.audio.played[2].time, 30, 1.5);

        // No refresh in the last half minute: only the early download of the match, and the match feed's own.
        std::vector<double> secondsBefore;
        for (const standin::Request& request : tv.server.requests()) {
            if (request.time > start - 30) secondsBefore.push_back(start - request.time);
        }
        EXPECT_THAT(secondsBefore, ElementsAre(DoubleNear(12, 0.6), DoubleNear(9, 0.6)));
    }
}

TEST_P(LobbyJourney, EntersAMatchThatIsAlreadyRunning) {
    Journey tv(lobbyWith({.firstMatchIn = -60}, GetParam()));
    EXPECT_TRUE(tv.waitForText("Partida em Andamento.\nEntrando...", 2));
    EXPECT_FALSE(curtainsAreOpen(tv));
    EXPECT_TRUE(tv.waitForScreen(2, 6));
}

TEST_P(LobbyJourney, ReloadsToEnterAMatchThatARefreshFindsRunning) {
    Journey tv(lobbyWith({.firstMatchIn = 300}, GetParam()));
    tv.advance(5);
    // About 295 s are left, so a jump of 300 puts the server's clock some 5 s into the match. The
    // lobby learns of it only from its next refresh.
    tv.server.options().clockJump = 300;
    EXPECT_TRUE(tv.waitForText("Partida em Andamento.", 20));
    ASSERT_TRUE(tv.waitForScreen(2, 26));
    // The second 1 is the lobby opening itself again: a running match found by a refresh is
    // entered through a fresh load.
    EXPECT_THAT(tv.screensOpened(), ElementsAre(1, 1, 2));
}

TEST_P(LobbyJourney, GivesUpARefreshThatNeverEnds) {
    Journey tv(lobbyWith({.firstMatchIn = 600}, GetParam()));
    tv.advance(5);
    tv.server.inject(standin::trickle(900), lobbyPath, 1);
    tv.advance(20);
    // The match is withdrawn only once the refresh that hangs has been asked for, so the news has
    // to come from a later request. That one can start only when the hanging one is given up.
    tv.server.options().registered = false;
    EXPECT_TRUE(tv.waitForText("Sem Partidas", Download::longestDocument + 1));
}

TEST_P(LobbyJourney, SaysWhenThereIsNoMatchAndOnlyThen) {
    Journey tv(lobbyWith({.firstMatchIn = 300, .registered = false}, GetParam()));
    tv.advance(5);
    EXPECT_TRUE(curtainsAreOpen(tv));
    EXPECT_TRUE(tv.shows("Sem Partidas"));
    EXPECT_FALSE(tv.shows("KUADRA"));

    tv.server.options().registered = true;
    // The refresh may land at different seconds, so the text leaves the last digit open: anything
    // from 04:39 down to 04:30 will do.
    EXPECT_TRUE(tv.waitForText("04:3", 20));
    EXPECT_FALSE(tv.shows("Sem Partidas"));
    EXPECT_TRUE(tv.shows("20:34"));

    tv.server.options().registered = false;
    EXPECT_TRUE(tv.waitForText("Sem Partidas", 21));
    // At most 5 + 20 + 21 = 46 s have passed, so a countdown still running would read 04:14 or
    // more. Its absence shows that it was taken down and did not merely move on.
    EXPECT_FALSE(tv.shows("04:"));
    EXPECT_FALSE(tv.shows("20:34"));
}

TEST_P(LobbyJourney, CountsOnWithoutNetworkAndRecovers) {
    Journey tv(lobbyWith({.firstMatchIn = 180}, GetParam()));
    tv.advance(5);
    tv.device.online = false;
    tv.advance(50.5);
    EXPECT_TRUE(ErrorScreen_Controller::Instance->WiFi_Off_Icon->enabled);
    // 55.5 s have passed, and 180 - 55.5 = 124.5 s: the countdown went on by itself while the
    // device was offline.
    EXPECT_TRUE(tv.shows("02:04"));

    tv.device.online = true;
    tv.advance(21);
    EXPECT_FALSE(ErrorScreen_Controller::Instance->WiFi_Off_Icon->enabled);
    ASSERT_TRUE(tv.waitForScreen(2, 120));
    EXPECT_NEAR(tv.now(), tv.server.startsAt(firstMatch), 2);
    // A single 1 means that the lobby recovered in place, without loading itself again.
    EXPECT_THAT(tv.screensOpened(), ElementsAre(1, 2));
}

TEST_P(LobbyJourney, LeavesForTheWaitingRoomOfASuperDraw) {
    Journey tv(lobbyWith({.superEvery = 1}, GetParam()));
    ASSERT_TRUE(tv.waitForScreen(7, 56));
    EXPECT_THAT(tv.screensOpened(), ElementsAre(1, 7));
}

TEST_P(LobbyJourney, WaitsForAMatchThatIsLateAndThenEntersIt) {
    Journey tv(lobbyWith({}, GetParam()));
    tv.advance(35);
    // From here on the documents name a match but bring no cards for it, so the lobby has nothing
    // to enter with and must hold on until the fault is cleared.
    tv.server.inject(replacing(R"("cartelas")", R"("none")"), lobbyPath);
    tv.advance(60);
    EXPECT_TRUE(tv.shows("AGUARDE"));
    tv.server.clearFaults();
    EXPECT_TRUE(tv.waitForScreen(2, 15));
}

TEST_P(LobbyJourney, StartsAfreshWhenTheMatchIsCalledOffAfterTheLastRefresh) {
    Journey tv(lobbyWith({}, GetParam()));
    tv.advance(35);
    tv.server.options().registered = false;
    tv.http.latency = 1;
    EXPECT_TRUE(tv.waitForText("Sem Partidas", 60));
    EXPECT_THAT(tv.screensOpened(), ElementsAre(1, 1));
}

TEST_P(LobbyJourney, LeavesAMatchThatIsStillDueToTheFeedsRetries) {
    Journey tv(lobbyWith({}, GetParam()));
    tv.server.inject(replacing(R"("hora_partida":"20:30)", R"("hora_partida":"20:10)"), lobbyPath);
    tv.server.inject(replacing(R"("cartelas":)", R"("nothing":)"), lobbyPath);
    tv.stage().openScreen(1);
    for (int second = 0; second < 275; ++second) {
        // Taking away the time that has passed holds the server's clock where it began: after 100
        // s the jump is -100. The match thus never grows older in the server's eyes, however long
        // the loop runs.
        tv.server.options().clockJump = -tv.now();
        tv.advance(1);
    }
    // Both openings are the test's own, the first by the Journey and the second by openScreen. A
    // third would be the lobby reloading over the feed's retries.
    EXPECT_THAT(tv.screensOpened(), ElementsAre(1, 1));
    EXPECT_GT(LoadingData::Instance->JSONError_ResetScene_Timeout, 120);
}

TEST_P(LobbyJourney, EntersAMatchWhoseTimeHasPassed) {
    Journey tv(lobbyWith({}, GetParam()));
    tv.server.inject(replacing(R"("hora_partida":"20:30)", R"("hora_partida":"20:10)"), lobbyPath);
    tv.stage().openScreen(1);
    // The same late hour as in the test before, but with the cards in place: that alone decides
    // between waiting and entering.
    EXPECT_TRUE(tv.waitForScreen(2, 4));
}

TEST_P(LobbyJourney, ReloadsWhenTheHandOverNeverComes) {
    Journey tv(lobbyWith({}, GetParam()));
    tv.advance(5);
    // The last refresh brings a status on which neither the lobby nor the match feed acts.
    tv.server.inject(replacing(R"("proxima_partida":{"id_partida":"4821","status":"1")",
                               R"("proxima_partida":{"id_partida":"4821","status":"paused")"),
                     lobbyPath, 1);
    ASSERT_TRUE(tv.waitForScreen(2, 90));
    EXPECT_THAT(tv.screensOpened(), ElementsAre(1, 1, 2));
}

TEST(LobbyFailures, AFailedFirstLoadShowsItsMessageAndReloads) {
    Journey tv(lobbyWith({.firstMatchIn = 300}));
    tv.server.inject(standin::refused(), lobbyPath);
    tv.stage().openScreen(1);
    EXPECT_TRUE(tv.waitForText("Error al acceder al servidor.\nIntentando otra vez...", 2));
    tv.server.clearFaults();
    tv.advance(6);
    // The first two openings are the test's own, and the third is the reload after the failure.
    EXPECT_THAT(tv.screensOpened(), ElementsAre(1, 1, 1));
    EXPECT_TRUE(curtainsAreOpen(tv));
}

TEST(LobbyFailures, MissingDataIsRetriedByTheLoadThatMetIt) {
    // Most of these rename a key and leave the JSON well formed, so the document parses and the
    // load has to notice for itself that something is missing. The others spoil the text, empty
    // the list, put a null first or make the server's time unreadable.
    const std::vector<standin::Fault> faults{
        standin::garbage(),
        replacing(R"("dados")", R"("other")"),
        replacing(R"("dados":[)", R"("dados":[],"other":[)"),
        replacing(R"("dados":[)", R"("dados":[null,)"),
        replacing(R"("hora_atual_nuvem":"2026-03-14 2)", R"("hora_atual_nuvem":"2026-03-14 x)"),
        replacing(R"("partida":)", R"("other":)"),
        replacing(R"("proxima_partida":)", R"("other":)"),
        replacing(R"("proxima_partida_4":)", R"("other":)"),
        replacing(R"("partida_destaque_2":)", R"("other":)"),
    };
    for (std::size_t index = 0; index < faults.size(); ++index) {
        SCOPED_TRACE(index);
        // A new Journey for each fault keeps the countdown and the request counts of one from
        // reaching the next.
        Journey tv(lobbyWith({.firstMatchIn = 300}));
        // Spoilt for longer than a refresh interval: a refresh could not open the curtains.
        tv.server.inject(faults[index], lobbyPath, 12);
        tv.stage().openScreen(1);
        tv.advance(24);
        EXPECT_FALSE(curtainsAreOpen(tv));
        tv.advance(6);
        EXPECT_TRUE(curtainsAreOpen(tv));

        const int before = tv.server.requestCount(lobbyPath);
        tv.server.inject(faults[index], lobbyPath, 1);
        tv.advance(22);
        // One request for the spoilt reply and one for its retry. The countdown below must still
        // agree with the true start.
        EXPECT_EQ(tv.server.requestCount(lobbyPath) - before, 2);
        EXPECT_NEAR(Timer_Controller::Instance->Tempo_Restante_ProximaPartida, 300 - tv.now(), 1.5);
    }
}

TEST(LobbyControls, SpaceOpensTheCurtainsWithoutADocument) {
    Journey tv(lobbyWith({}));
    tv.server.inject(standin::silent(), lobbyPath);
    tv.stage().openScreen(1);
    EXPECT_TRUE(tv.waitForText("Carregando...", 3));
    tv.press(Key::space);
    tv.advance(2);
    EXPECT_TRUE(curtainsAreOpen(tv));
    EXPECT_FALSE(tv.shows("Carregando..."));
}

TEST(LobbyControls, ATouchOpensTheReplaySelection) {
    Journey phone(lobbyWith({.firstMatchIn = 300}));
    phone.advance(3);
    phone.touchText("REPLAY (OK)");
    EXPECT_EQ(phone.screen(), 11);
}

}  // namespace
}  // namespace bingo
