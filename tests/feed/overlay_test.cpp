/*
 * Runs the error overlay and the watchdog on feed screens in simulated time. The tests trigger a
 * situation or take the network away, advance the clock, and then look at the texts shown, the
 * downloads requested and the moment the next screen opens. Several expectations depend on elapsed
 * time since the screen opened, so an added wait shifts the later figures.
 */
#include "support/feed_screens.hpp"

namespace bingo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view watchdogMessage = "O sorteio não foi carregado.\nVoltando ao início...";

TEST(ErrorOverlay, EachSituationShowsItsMessageAndReloadsInItsOwnTime) {
    using Overlay = ErrorScreen_Controller;
    struct Case {
        void (Overlay::*situation)();
        std::string message;
        double reloadsAfter;
    };
    // This is the length of the observation, not a marker value. If nothing reloads, the clock
    // simply ends at 60 and matches the expected figure.
    constexpr double never = 60;
    const std::vector<Case> cases{
        {&Overlay::ErrorScreen_Situation_1, "Partida em Andamento.\nEntrando...", never},
        {&Overlay::ErrorScreen_Situation_3, "Erro ao acessar o Servidor.\nTentando novamente...", 0},
        {&Overlay::ErrorScreen_Situation_Replay,
         "O sorteio não existe, não foi realizado ou foi realizado a mais de três dias.", 4},
    };
    for (const Case& expected : cases) {
        FeedJourney tv(Scene_ReplayLight);
        (tv.overlay().*expected.situation)();
        EXPECT_EQ(tv.overlay().errorMessage->text, expected.message);
        // A situation that reloads at once leaves no time in which its text could be awaited.
        if (expected.reloadsAfter > 0) {
            EXPECT_TRUE(tv.waitForText(expected.message, 0.5));
        }
        // Waiting for the text has already used part of the time, so only the rest of the 60
        // seconds is allowed. The clock then reads the reload time counted from the start.
        tv.timeToNextScreen(never - tv.now());
        EXPECT_NEAR(tv.now(), expected.reloadsAfter, 0.1);
        EXPECT_EQ(tv.screen(), Scene_ReplayLight);
    }
}

TEST(ErrorOverlay, ASecondFailureReplacesTheMessageAndRestartsTheWait) {
    FeedJourney tv(Scene_Lobby);
    // In a lobby this situation does not bring its message up.
    tv.overlay().ErrorScreen_Situation_5("unseen");
    EXPECT_FALSE(tv.waitForText("unseen", 1));
    tv.overlay().ErrorScreen_Situation_2("first");
    tv.advance(2);
    tv.overlay().ErrorScreen_Situation_2("second");
    EXPECT_TRUE(tv.shows("second"));
    // Three seconds are counted from the second call. Had the first wait gone on, only one would
    // be left after the two seconds already spent.
    EXPECT_NEAR(tv.timeToNextScreen(10), 3, 0.1);
}

TEST(ErrorOverlay, ALobbyKeepsReconnectingUntilItsRefreshSucceeds) {
    FeedJourney tv(Scene_Lobby);
    EXPECT_FALSE(tv.overlay().WiFi_Off_Icon->enabled);
    // Nothing is requested in the first 9.9 seconds offline, and two downloads have been requested
    // by 20.9 seconds.
    tv.device.online = false;
    tv.advance(9.9);
    EXPECT_THAT(tv.neighbours().calls, IsEmpty());
    EXPECT_THAT(tv.texts(), ElementsAre("---"));

    tv.device.online = true;
    tv.advance(11);
    // The network is back, yet the icon stays until the offline state is ended explicitly. That
    // call also stops the retries, so thirty more seconds add no download.
    EXPECT_TRUE(tv.overlay().WiFi_Off_Icon->enabled);
    EXPECT_THAT(tv.neighbours().calls, ElementsAre("lobby download", "lobby download"));

    tv.overlay().endOfflineState();
    tv.advance(30);
    EXPECT_FALSE(tv.overlay().WiFi_Off_Icon->enabled);
    EXPECT_EQ(tv.neighbours().calls.size(), 2);
}

TEST(ErrorOverlay, AWaitingRoomReconnectsThroughTheFeedAndAReplaySelectionNotAtAll) {
    // The room's own first download is the one at five seconds.
    for (const auto& [screen, downloads] : {std::pair{Scene_SuperSorteio_WaitRoomLight, 3}, {Scene_Replay, 0}}) {
        FeedJourney tv(screen);
        tv.feed().replayID = "4820";
        tv.device.online = false;
        tv.advance(1);
        tv.device.online = true;
        tv.advance(24);
        EXPECT_EQ(tv.http.urls.size(), downloads);
        EXPECT_THAT(tv.neighbours().calls, IsEmpty());
    }
}

TEST(ErrorOverlay, AWaitingRoomReloadsWhenItsDotKeepsAWatchedColourFor41Seconds) {
    for (const Color watched : {statusColor::trying, statusColor::error}) {
        FeedJourney tv(Scene_SuperSorteio_WaitRoom);
        // Sets the dot before letting time pass. A time of 0 therefore only changes the colour and
        // leaves the measuring to the call that follows.
        const auto keep = [&](Color color, double time) {
            tv.feed().knob_Feedback->color = color;
            tv.advance(time);
        };
        // A long spell is forgotten at the break; the half second after it still counts.
        keep(watched, 30);
        keep(statusColor::idle, 1);
        keep(watched, 0.5);
        keep(statusColor::idle, 1);
        keep(watched, 0);
        // The 30 seconds are dropped but the half second is kept, so 0.5 + 40.5 makes up the 41.
        EXPECT_NEAR(tv.timeToNextScreen(60), 40.5, 0.1);
        EXPECT_EQ(tv.screen(), Scene_SuperSorteio_WaitRoom);
    }
    // The same colour in a lobby has no such effect: the full 60 seconds pass without a new
    // screen.
    FeedJourney lobby(Scene_Lobby);
    lobby.feed().knob_Feedback->color = statusColor::trying;
    EXPECT_NEAR(lobby.timeToNextScreen(60), 60, 0.1);
}

TEST(Watchdog, AScreenWithoutItsMatchSaysSoAndReturnsToItsLobby) {
    for (const auto& [screen, next] : {std::pair{2, 1}, {9, 1}, {12, 1}, {4, 3}, {10, 3}, {14, 3}, {6, 5}}) {
        SCOPED_TRACE(screen);
        FeedJourney tv(screen);
        // A match screen opened without a match reports one failure of its own. The other screens
        // report none.
        EXPECT_EQ(tv.takeFailures().size(), isMatch(screen) ? 1 : 0);
        // This text has a point where the filled one has a comma. On a light screen it still
        // counts as not loaded, so the watchdog must fire all the same.
        if (isLight(screen)) tv.neighbours().drawNumber->text = "9.999.99";
        tv.advance(9.9);
        EXPECT_FALSE(tv.shows(watchdogMessage));
        EXPECT_TRUE(tv.waitForText(watchdogMessage, 0.5));
        // Half a second to rise, and four beats.
        EXPECT_NEAR(tv.timeToNextScreen(10), 4.5, 0.2);
        EXPECT_EQ(tv.screen(), next);
    }
}

TEST(Watchdog, StandsDownOnceTheTextIsFilledEvenWithItsPanelUp) {
    // The first time falls just before the message is due, the second while the panel is already
    // up but before the return to the lobby.
    for (const double filledAfter : {9.9, 12.0}) {
        FeedJourney tv(Scene_Partida);
        tv.takeFailures();
        tv.advance(filledAfter);
        tv.neighbours().drawNumber->text = "9.999,99";
        tv.advance(20);
        // The watchdog is gone altogether, not merely silent.
        EXPECT_FALSE(ErrorDetection::Instance);
        EXPECT_FALSE(tv.shows(watchdogMessage));
        EXPECT_THAT(tv.screensOpened(), ElementsAre(Scene_Partida));
    }
}

}  // namespace
}  // namespace bingo
