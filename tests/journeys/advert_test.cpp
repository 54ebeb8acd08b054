// The advert between a match and the lobby: when it is fetched, how it plays, and that nothing keeps the lobby away.
#include "support/lobby.hpp"

namespace bingo {
namespace {

using rig::Layout;
using testing::ElementsAre;

constexpr const char* videoPath = "img/video.mp4";

// It passes for a video until the player opens it.
standin::Fault unplayable() {
    // Bytes five to eight spell "free", a box type of the MP4 format, so the start of the body has
    // the right shape although no video follows.
    return standin::edited([](std::string& body) { body = "....free and nothing more"; });
}

// A lobby that has learnt of the video.
class Advert : public Journey {
public:
    // The second spent in the lobby lets it store the stamp of the video. The next match is 900
    // seconds off, well beyond the 600 that a show may take.
    explicit Advert(bool light = false) : Journey(lobbyWith({.firstMatchIn = 900}, Layout::cloud, light)) {
        advance(1);
    }

    // Gives how long the screen stayed.
    double show(int number = 5) {
        // Reset here, so the time played belongs to this show alone, even when a test calls show()
        // several times.
        video.playedFor = 0;
        stage().openScreen(number);
        frame(0);
        const double opened = now();
        // The limit must stay above the longest stay expected in these tests, which is 300
        // seconds.
        advanceUntil([&] { return screen() != number; }, 600);
        const double stayed = now() - opened;
        // Gives the lobby that follows time to learn of a stamp changed in the meantime. It is not
        // part of the returned time.
        advance(1);
        return stayed;
    }
    int downloads() const { return server.requestCount(videoPath); }
};

TEST(WholeShow, GoesFromTheLobbyThroughTheMatchAndTheAdvertBackToTheLobby) {
    for (const Layout layout : {Layout::cloud, Layout::classic}) {
        Journey tv(lobbyWith({.game = {.balls = 24}}, layout));
        ASSERT_TRUE(tv.waitForScreen(5, 240));
        EXPECT_TRUE(tv.waitForText("INTERVALO", 2));
        ASSERT_TRUE(tv.waitForScreen(1, 20));
        // The advert runs through twice before the lobby opens.
        EXPECT_NEAR(tv.video.playedFor, 2 * tv.video.length, 0.2);
        EXPECT_TRUE(tv.waitForText("Sorteio 4821 - 14/03 - 20:30", 12));
        EXPECT_THAT(tv.screensOpened(), ElementsAre(1, 2, 5, 1));
    }
}

TEST(Advert, IsFetchedOnlyForANewStampOrAMissingCopy) {
    Advert tv;
    EXPECT_EQ(tv.settings.integer("VAD"), 1);
    EXPECT_EQ(tv.settings.text("UAKVID2"), "FITIME");
    const double withDownload = tv.show();
    // Both shows play the same video, so the difference of two seconds is the cost of the
    // download.
    EXPECT_NEAR(withDownload - tv.show(), 2, 0.4);
    EXPECT_EQ(tv.downloads(), 1);

    // The show right after this still goes by the old stamp. The lobby at its end learns the new
    // one, and the second show fetches.
    tv.server.options().video.stamp = "new";
    tv.show();
    EXPECT_EQ(tv.downloads(), 1) << "only a lobby learns of a stamp";
    tv.show();
    EXPECT_EQ(tv.downloads(), 2);

    // The stamp is unchanged this time, so only the lost copy can cause the third download.
    tv.files.contents.erase("adv.mp4");
    tv.settings.set("SVCODE", "sul");
    EXPECT_NEAR(tv.show() - withDownload, 5, 0.4);
    EXPECT_EQ(tv.downloads(), 3);

    // A withdrawn video turns VAD to 2, and the stamp last learnt stays as it was.
    tv.server.options().video = {"advert.mp4", false, "withdrawn"};
    tv.show();
    EXPECT_EQ(tv.settings.integer("VAD"), 2);
    EXPECT_EQ(tv.settings.text("UAKVID1"), "new");
}

TEST(Advert, AFailedDownloadPlaysTheOldCopyAndIsTriedAgain) {
    // Three of these spoil the transfer and the last one the saving. None may touch the old copy
    // or UAKVID2, because that stamp still differing is what makes the next show try again.
    const std::function<void(Advert&)> failures[] = {
        [](Advert& tv) { tv.server.inject(standin::cutOff(), videoPath); },
        [](Advert& tv) { tv.server.inject(standin::edited([](std::string& body) { body.clear(); }), videoPath); },
        [](Advert& tv) { tv.server.inject(standin::garbage(), videoPath); }, [](Advert& tv) { tv.files.full = true; }};
    for (const auto& fail : failures) {
        Advert tv;
        tv.server.options().video = {"advert-portrait.mp4", true, "new"};
        const std::string oldCopy = "....ftyp of old";
        tv.files.contents["adv.mp4"] = oldCopy;
        fail(tv);
        tv.show();
        EXPECT_GT(tv.video.playedFor, 11);
        EXPECT_EQ(tv.files.contents.at("adv.mp4"), oldCopy);
        EXPECT_EQ(tv.settings.text("UAKVID2"), "FITIME");

        tv.server.clearFaults();
        tv.files.full = false;
        tv.show();
        EXPECT_NE(tv.files.contents.at("adv.mp4"), oldCopy);
        EXPECT_EQ(tv.settings.text("UAKVID2"), "new");
    }
}

TEST(Advert, WaitsWithTheShowGoingOnWhileItsCopyIsSaved) {
    Advert tv;
    // Holds the save open after the download has finished, so the screen has to wait without
    // blocking its own animation.
    tv.files.busy = true;
    tv.stage().openScreen(5);
    tv.frame(0);
    EXPECT_TRUE(tv.waitForText("INTERVALO", 2));
    tv.advance(20);
    EXPECT_EQ(tv.screen(), 5);
    EXPECT_EQ(tv.files.savesPending(), 1);
    EXPECT_FALSE(tv.files.exists("adv.mp4"));
    // The stamp must not run ahead of the file. If it did, an interrupted save would pass for a
    // current copy.
    EXPECT_EQ(tv.settings.text("UAKVID2"), "FITIME");
    EXPECT_EQ(tv.video.playedFor, 0);

    tv.files.busy = false;
    // A frame without any time passing is enough to complete the save, and file and stamp appear
    // together.
    tv.frame(0);
    EXPECT_TRUE(tv.files.exists("adv.mp4"));
    EXPECT_EQ(tv.settings.text("UAKVID2"), tv.settings.text("UAKVID1"));
    ASSERT_TRUE(tv.waitForScreen(1, 30));
    EXPECT_NEAR(tv.video.playedFor, 2 * tv.video.length, 0.2);
}

TEST(Advert, ACopyThatCannotBeOpenedIsFetchedAgain) {
    Advert tv;
    // Only the first request is spoilt. The second show therefore succeeds only if it downloads
    // again instead of reopening the copy it has.
    tv.server.inject(unplayable(), videoPath, 1);
    tv.show();
    tv.show();
    EXPECT_GT(tv.video.playedFor, 11);
}

TEST(Advert, IsDrawnAtHalfSizeOrAQuarterOnTheLightScreen) {
    // Sizes are divided by 2 on screen 5 and by 4 on screen 6, rounding down: 1081 gives 540. A
    // side never falls to zero, so 3 / 4 becomes 1.
    const std::tuple<int, Vec2, Vec2> cases[] = {{5, {1081, 721}, {540, 360}},
                                                 {5, {1080, 1920}, {540, 960}},
                                                 {6, {1920, 1080}, {480, 270}},
                                                 {6, {3, 3}, {1, 1}}};
    for (const auto& [screen, own, drawn] : cases) {
        Advert tv;
        tv.video.width = static_cast<int>(own.x);
        tv.video.height = static_cast<int>(own.y);
        tv.show(screen);
        EXPECT_EQ(tv.video.targetSize, drawn);
        EXPECT_EQ(tv.screen(), screen == 5 ? 1 : 3);
    }
}

TEST(Advert, EveryFailureLeadsOnToTheLobby) {
    // The figures are the seconds until the lobby opens. About two of them are the download where
    // it succeeds, which leaves 3 for the playback that breaks off, 15 for a player that never
    // gets ready and 60 for one that stalls.
    const std::pair<std::function<void(Advert&)>, double> failures[] = {
        {[](Advert& tv) { tv.server.inject(standin::errorStatus(404), videoPath); }, 0},
        {[](Advert& tv) { tv.server.inject(standin::trickle(3600), videoPath); }, 300},
        {[](Advert& tv) { tv.server.inject(unplayable(), videoPath); }, 2},
        {[](Advert& tv) { tv.video.failsAt = 3; }, 5},
        {[](Advert& tv) { tv.video.neverReady = true; }, 17},
        {[](Advert& tv) { tv.video.stalled = true; }, 62}};
    // From screen 5 a VER of 2 leads to lobby 3, and 0 or 1 to lobby 1. Screen 6 goes to lobby 3
    // even with a VER of 1.
    const struct {
        int screen;
        int quality;
        int lobby;
    } routes[] = {{5, 1, 1}, {5, 2, 3}, {5, 0, 1}, {6, 1, 3}};
    for (const auto& [fail, seconds] : failures) {
        for (const auto& route : routes) {
            Advert tv;
            tv.settings.set("VER", route.quality);
            fail(tv);
            EXPECT_NEAR(tv.show(route.screen), seconds, 0.8);
            EXPECT_EQ(tv.screen(), route.lobby);
        }
    }
}

}  // namespace
}  // namespace bingo
