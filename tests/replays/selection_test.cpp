/*
 * Drives the screen on which a viewer enters the number of an old draw, by remote control,
 * keyboard and touch, against a simulated server on a virtual clock. A Selection starts the
 * program on that screen and lets its opening play; tests then type, press and advance time, and
 * judge by the entry, the requests sent and the screens opened. The tests cover the keypad first,
 * then the request and the ways out of the screen, then the time limit. The last test runs a fade
 * alone on an otherwise empty stage.
 */
#include "feed/screen_numbers.hpp"
#include "replays/replay_fades.hpp"
#include "replays/replay_table.hpp"
#include "screens/overlay/overlay.hpp"
#include "support/journey.hpp"

namespace bingo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr std::string_view noSuchDraw = "O sorteio não existe";

// A selection screen whose opening has played.
class Selection : public Journey {
public:
    explicit Selection(int screen = Scene_Replay, int deviceKind = 1) : Journey(setupFor(screen, deviceKind)) {
        advance(1);
    }

    // Looks up the current instance each time, because a reload of the screen replaces the objects
    // behind it.
    static ReplayTableEvents& table() { return *ReplayTableEvents::Instance; }
    static std::string entry() { return table().InsertIdReplay->text(); }
    void ask(std::string_view number) {
        type(number);
        press(Key::submit);
    }

private:
    // Static, because it runs before the base class has been constructed.
    static rig::Setup setupFor(int screen, int deviceKind) {
        rig::Setup setup{.settings = rig::television(), .firstScreen = screen};
        // Of the kinds used here, 1 behaves as a television; 0 and 2 show neither help nor, at
        // first, the frame.
        setup.settings["VEXTA"] = deviceKind;
        return setup;
    }
};

TEST(ReplayKeypad, ArrowsMoveTheFrameOntoTheKeys) {
    constexpr std::array arrows{Key::down, Key::up, Key::right, Key::left};
    // One row for each key, with the columns in the order of arrows: down, up, right, left. From
    // key 2 they lead to 7, 1, 3 and 1. A key's own number means that the frame stays, as at key
    // 11 for down and right.
    const std::array<std::array<int, 4>, keypad::keys> leadsTo{{{1, 0, 0, 0},
                                                                {2, 0, 2, 0},
                                                                {7, 1, 3, 1},
                                                                {8, 1, 4, 2},
                                                                {9, 1, 5, 3},
                                                                {10, 1, 6, 4},
                                                                {11, 1, 7, 5},
                                                                {7, 2, 8, 6},
                                                                {8, 3, 9, 7},
                                                                {9, 4, 10, 8},
                                                                {10, 5, 11, 9},
                                                                {11, 6, 11, 10}}};
    Selection tv;
    ReplayTableEvents& table = Selection::table();
    const Object& frame = table.selectionField->object();
    for (int from = 0; from < keypad::keys; ++from) {
        for (std::size_t arrow = 0; arrow < arrows.size(); ++arrow) {
            SCOPED_TRACE(testing::Message() << "from " << from << " by arrow " << arrow);
            const int to = leadsTo.at(from).at(arrow);
            // Setting the number does not move the frame on the stage, so its place is compared
            // only after an arrow has really moved it.
            table.selectionFieldPosition = from;
            tv.press(arrows.at(arrow));
            ASSERT_EQ(table.selectionFieldPosition, to);
            if (to == from) continue;
            const Object& key = table.keyboardKeys.at(to)->object();
            EXPECT_EQ(frame.position, key.position);
            // The frame is 28 larger than the key in both directions, whatever the key's size.
            EXPECT_EQ(frame.size - key.size, (Vec2{28, 28}));
        }
    }
}

TEST(ReplayKeypad, SubmitPressesTheKeyUnderTheFrame) {
    Selection tv;
    // Up leads to key 0, which takes off the last digit and finds none; down leads to key 1. The
    // nine steps to the right then pass keys 2 to 10, which type 1 to 9.
    tv.press({Key::up, Key::submit, Key::down});
    for (int digit = 0; digit < 9; ++digit) tv.press({Key::right, Key::submit});
    EXPECT_EQ(tv.entry(), "123456789");
    // From key 10 the frame goes up by way of 5 and 1 to 0, where two presses take off 9 and 8.
    tv.press({Key::up, Key::up, Key::up, Key::submit, Key::submit});
    EXPECT_EQ(tv.entry(), "1234567");
    // Down by way of 1 and 2 to 7, then right to 11, which types 0.
    tv.press({Key::down, Key::down, Key::down, Key::right, Key::right, Key::right, Key::right, Key::submit});
    EXPECT_EQ(tv.entry(), "12345670");
    EXPECT_THAT(tv.http.urls, IsEmpty());
}

TEST(ReplayKeypad, TakesEachTypedDigitOnceAndNothingElse) {
    Selection tv;
    tv.touch({550, 365});
    tv.type("4a8-20");
    EXPECT_EQ(tv.entry(), "4820");
}

TEST(ReplayKeypad, OnlyATelevisionShowsHelpAndTheFrame) {
    for (const int deviceKind : {0, 1, 2}) {
        Selection device(Scene_Replay, deviceKind);
        EXPECT_EQ(device.shows("CONTROLE REMOTO"), deviceKind == 1);
        EXPECT_EQ(device.table().selectionField->enabled, deviceKind == 1);
        device.press(Key::down);
        // The first arrow brings up the frame on the other devices too.
        EXPECT_TRUE(device.table().selectionField->enabled);
    }
}

TEST(ReplayRequest, OpensTheReplayMatchAndOnlyTheFullScreenSaysSo) {
    for (const int screen : {Scene_Replay, Scene_ReplayLight}) {
        Selection tv(screen);
        tv.ask("4820");
        EXPECT_TRUE(tv.table().loadingIcon->active);
        EXPECT_EQ(tv.table().knobFeedback->color, statusColor::trying);
        tv.advance(0.45);
        EXPECT_FALSE(tv.table().loadingIcon->active);
        EXPECT_EQ(tv.shows("Carregando"), screen == Scene_Replay);
        // The number of each match screen is one above that of its selection screen.
        EXPECT_TRUE(tv.waitForScreen(screen + 1, 2));
        EXPECT_THAT(tv.http.urls, ElementsAre(EndsWith("/replay/4820")));
    }
}

TEST(ReplayRequest, ByTouchLocksTheKeysButNotTheWayBack) {
    Selection phone(Scene_Replay, 0);
    // With no answer coming, the request stays open while the remaining keys are touched.
    phone.server.inject(standin::silent(), "replay/");
    // 4, 8 and 7 less the last digit, then 2 and 0, make 4820. The touches after ASSISTIR must
    // change neither the entry nor the number of requests.
    for (const char* key : {"4", "8", "7", "APAGAR", "2", "0", "ASSISTIR", "9", "APAGAR", "APAGAR", "AGUARDE"}) {
        phone.touchText(key);
    }
    EXPECT_EQ(phone.entry(), "4820");
    EXPECT_THAT(phone.http.urls, ElementsAre(EndsWith("/replay/4820")));
    phone.touchText("VOLTAR");
    EXPECT_TRUE(phone.waitForScreen(Scene_Lobby, 2));
}

TEST(ReplayRequest, IsSentOnceAndTheFourthSubmitStartsAfresh) {
    Selection tv;
    tv.server.inject(standin::slow(2), "replay/");
    // Submits without a number send nothing and do not count: after these four it still takes four
    // more to reload the screen.
    tv.press({Key::submit, Key::submit, Key::submit, Key::submit});
    tv.ask("4820");
    tv.ask("1");
    tv.press(Key::submit);
    EXPECT_THAT(tv.screensOpened(), ElementsAre(Scene_Replay));
    tv.press(Key::submit);
    // Long enough for the slow answer to the first request to arrive; it must not open a match
    // from the reloaded screen.
    tv.advance(20);
    EXPECT_THAT(tv.screensOpened(), ElementsAre(Scene_Replay, Scene_Replay));
    EXPECT_THAT(tv.http.urls, ElementsAre(EndsWith("/replay/4820")));
    EXPECT_EQ(tv.entry(), "");
}

TEST(ReplayRequest, ALeadingZeroGoesBackToTheLobby) {
    for (const auto& [screen, lobby] : {std::pair{Scene_Replay, Scene_Lobby}, {Scene_ReplayLight, Scene_LobbyLight}}) {
        Selection tv(screen);
        tv.ask("04820");
        EXPECT_TRUE(tv.waitForScreen(lobby, 2));
        // The zero counts as the way back even with digits behind it, and no draw is asked for.
        EXPECT_EQ(tv.server.requestCount("replay/"), 0);
    }
}

TEST(ReplayRequest, TheFirstWayOutWins) {
    {
        Selection tv;
        tv.server.inject(standin::slow(0.4), "replay/");
        tv.ask("4820");
        tv.touchText("VOLTAR");
        // The document does arrive after VOLTAR was touched, and the lobby must open all the same.
        ASSERT_TRUE(tv.advanceUntil([] { return LoadingData::Instance->loadReplayFlag; }, 1));
        EXPECT_TRUE(tv.waitForScreen(Scene_Lobby, 2));
    }
    Selection tv;
    tv.ask("4820");
    ASSERT_TRUE(tv.waitForText("Carregando", 1));
    tv.touchText("VOLTAR");
    // Put in directly, past the keys. A leading zero would lead to the lobby if the match were not
    // already on its way.
    tv.table().InsertIdReplay->setText("0");
    tv.press(Key::submit);
    EXPECT_TRUE(tv.waitForScreen(Scene_Replay_Partida, 2));
}

TEST(ReplayTimeLimit, ReportsEveryFailureAfterTenSecondsAndReloadsFourLater) {
    const std::pair<const char*, standin::Fault> failures[] = {{"not found", standin::errorStatus(404)},
                                                               {"no answer", standin::silent()},
                                                               {"no document", standin::garbage()}};
    for (const auto& [name, fault] : failures) {
        SCOPED_TRACE(name);
        Selection tv;
        tv.server.inject(fault, "replay/");
        // Longer than the limit itself, which shows that the ten seconds count from the request
        // and not from the opening of the screen.
        tv.advance(12);
        tv.ask("4820");
        // Even the 404, which is answered at once, is not reported before the ten seconds are
        // over.
        tv.advance(9.9);
        EXPECT_FALSE(tv.shows(noSuchDraw));
        ASSERT_TRUE(tv.waitForText(noSuchDraw, 0.5));
        EXPECT_EQ(tv.table().knobFeedback->color, statusColor::error);
        EXPECT_FALSE(tv.table().loadingIcon->active);
        // 3.6 seconds after the message the screen is still the first one; at 4.2 it has been
        // reloaded.
        tv.advance(3.6);
        EXPECT_THAT(tv.screensOpened(), ElementsAre(Scene_Replay));
        tv.advance(0.6);
        EXPECT_THAT(tv.screensOpened(), ElementsAre(Scene_Replay, Scene_Replay));
    }
}

TEST(ReplayTimeLimit, ADocumentInTheLastMomentStopsItAndALateOneStillPlays) {
    // At 9.5 seconds the document comes before the limit and no message appears. At 11 the message
    // is already up, but the reload is not due until about 14, so the match still opens.
    for (const double delay : {9.5, 11.0}) {
        Selection tv;
        tv.server.inject(standin::slow(delay), "replay/");
        tv.ask("4820");
        tv.advance(10.5);
        EXPECT_EQ(tv.shows(noSuchDraw), delay > 10);
        EXPECT_TRUE(tv.waitForScreen(Scene_Replay_Partida, 3));
    }
}

TEST(ReplayFades, TheOpeningFadeEndsInItsLastColourAndGoes) {
    Ref<Image> cover;
    Journey tv([&](Object& root) {
        cover = addImage(root, wholeScreen, Plate{});
        auto& fade = cover->object().add<ReplayIntro_FadeOut>();
        fade.startingColor = {0, 0, 0, 255};
        fade.endingColor = {101, 0, 0, 0};
        fade.fadeDuration = 2;
    });
    tv.frame(1);
    tv.frame(1.5);
    // A frame shows the time gathered before it: 1 of 2 seconds here, although 2.5 have been
    // passed in. Half of 101 and of 255 are cut down to 50 and 127.
    EXPECT_EQ(cover->color, (Color{50, 0, 0, 127}));
    EXPECT_TRUE(cover->object().active);
    // Now the 2.5 seconds count, so the fade is over: it sets the exact last colour and switches
    // its object off.
    tv.frame(0.1);
    EXPECT_EQ(cover->color, (Color{101, 0, 0, 0}));
    EXPECT_FALSE(cover->object().active);
}

}  // namespace
}  // namespace bingo
