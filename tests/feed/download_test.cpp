#include "support/feed_screens.hpp"

namespace bingo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view connectionError = "Houve um erro de conexão. Aguarde...";

TEST(MatchDownload, FollowsTheAddressRule) {
    struct Case {
        int screen;
        Settings::Values settings;
        std::string url;
    };
    const std::vector<Case> cases{
        {1, {{"SVCODE", "00"}, {"SVBD", 25}, {"VEXTA", 1}}, "http://www.tv.localhost:8090/partida-corrente/25-1"},
        {7, {{"SVCODE", "Sul-2"}, {"VEXTA", 2}}, "http://www.Sul-2.tv.localhost:8090/partida-corrente/0-1"},
        {3, {{"SVCODE", "000"}, {"SVBD", 7}}, "http://www.000.cel.localhost:8090/partida-corrente/7-1"},
        {11, {{"SVCODE", "00"}, {"VEXTA", 1}}, "http://www.replay.localhost:8090/replay/4800"},
        {13, {{"SVCODE", "sul"}}, "http://www.sul.replay.localhost:8090/replay/4800"},
    };
    for (const Case& expected : cases) {
        Journey tv({.settings = expected.settings, .firstScreen = expected.screen, .screens = buildFeedScreen});
        // Set for every case, though only the replay addresses contain it.
        FeedJourney::feed().replayID = "4800";
        FeedJourney::startDownload();
        EXPECT_THAT(tv.http.urls, ElementsAre(expected.url));
    }
}

TEST(MatchDownload, AServerWordCannotRedirectTheRequest) {
    // Each word is empty or has a character that does not belong in a host label. Put in
    // unchecked, "evil.example/" would end the host name at its slash. Such a word must lead to
    // the error text without any request.
    for (const char* word : {"", "evil.example/", "a@b", "a:1", "a#", "a?", "a b", "a\r\nHost", "ç"}) {
        SCOPED_TRACE(word);
        FeedJourney tv(Scene_Lobby);
        tv.settings.set("SVCODE", word);
        tv.startDownload();
        EXPECT_TRUE(tv.waitForText(connectionError, 1));
        EXPECT_THAT(tv.http.urls, IsEmpty());
    }
}

TEST(MatchDownload, ADrawNumberCannotRedirectTheRequest) {
    FeedJourney tv(Scene_Replay);
    // None of these consists of digits alone; a slash, a question mark or an escape would change
    // the path of the request.
    for (const char* number : {"", "../img/video.mp4", "1?x=1", "1 ", "-1", "1%2f"}) {
        tv.feed().replayID = number;
        tv.startDownload();
    }
    tv.advance(1);
    EXPECT_THAT(tv.http.urls, IsEmpty());
}

TEST(MatchDownload, AFailureIsShownAndReloadsTheScreenAfterThreeSeconds) {
    for (const standin::Fault& fault : {standin::refused(), standin::errorStatus(500), standin::cutOff()}) {
        FeedJourney tv(Scene_LobbyLight);
        tv.server.inject(fault);
        tv.startDownload();
        tv.advance(1);
        EXPECT_TRUE(tv.shows(connectionError));
        // One second has already passed, so it is added to the time still to wait. The three
        // seconds count from the failure, which comes one latency after the start.
        EXPECT_NEAR(1 + tv.timeToNextScreen(10), tv.http.latency + 3, 0.15);
        EXPECT_EQ(tv.screen(), Scene_LobbyLight);
        EXPECT_FALSE(tv.shows(connectionError));
    }
}

// Unlike a failed match, a failed replay is not requested again, shows no error and opens no other
// screen.
TEST(MatchDownload, AFailedReplayEndsInSilence) {
    FeedJourney tv(Scene_Replay);
    tv.feed().replayID = "1";
    tv.startDownload();
    tv.advance(10);
    EXPECT_EQ(tv.http.urls.size(), 1);
    EXPECT_THAT(tv.texts(), ElementsAre("---"));
    EXPECT_THAT(tv.screensOpened(), ElementsAre(Scene_Replay));
}

TEST(MatchDownload, ABrokenDocumentStopsOnlyTheFeedsOwnDownloads) {
    for (const bool ownedByFeed : {true, false}) {
        FeedJourney tv(Scene_Lobby);
        // The answer is held back for a second, so the download is still under way when the broken
        // document is processed. Only a download that the feed owns is stopped by it; one that
        // runs on a neighbour still fills the data.
        tv.server.inject(standin::slow(1), "", 1);
        Component& owner = ownedByFeed ? static_cast<Component&>(tv.feed()) : tv.neighbours();
        owner.start(tv.feed().getData());
        tv.feed().processJsonData("broken");
        tv.advance(1.5);
        EXPECT_EQ(LoadingData::preenchimentoEncerrado, !ownedByFeed);
    }
}

TEST(MatchDownload, RetriesEveryTwoSecondsUntilTheDocumentIsWhole) {
    FeedJourney tv(Scene_Lobby);
    // Two spoiled answers and one whole one make three requests, and ten more seconds must add
    // none.
    tv.server.inject(standin::garbage(), "", 2);
    tv.startDownload();
    tv.advance(1);
    EXPECT_EQ(tv.dot(), statusColor::error);
    ASSERT_TRUE(tv.advanceUntil([] { return LoadingData::preenchimentoEncerrado; }, 10));
    EXPECT_EQ(tv.dot(), statusColor::trying);

    tv.advance(10);
    const auto& requests = tv.server.requests();
    ASSERT_EQ(requests.size(), 3);
    // The two seconds begin when the bad answer arrives, so the latency adds to the distance
    // between requests.
    EXPECT_NEAR(requests[1].time - requests[0].time, tv.http.latency + 2, 0.1);
    EXPECT_NEAR(requests[2].time - requests[1].time, tv.http.latency + 2, 0.1);
}

TEST(MatchDownload, ReloadsTheScreenAfter140Retries) {
    FeedJourney tv(Scene_Lobby);
    // The retries alone take 140 × 2 = 280 simulated seconds; long frames keep their number low.
    tv.frameTime = 0.25;
    // With these options the server has no match to offer, so the retries go on until their limit.
    tv.server.options().registered = false;
    tv.server.options().pastMatches = 0;
    tv.startDownload();
    tv.timeToNextScreen(1000);
    EXPECT_THAT(tv.screensOpened(), ElementsAre(Scene_Lobby, Scene_Lobby));
    EXPECT_EQ(tv.http.urls.size(), 1 + 140);
}

}  // namespace
}  // namespace bingo
