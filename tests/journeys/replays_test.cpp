// Replays and super draws from the lobby to their last ball and back.
#include <fmt/core.h>

#include "feed/screen_numbers.hpp"
#include "support/journey.hpp"
#include "support/lobby.hpp"

namespace bingo {
namespace {

using rig::Layout;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// Three below the live match, so the two numbers differ on screen and a test can tell whose label
// it sees.
const int pastMatch = firstMatch - 3;
// A ceiling on the wait for the lobby, not an expected length. It has to cover the 18 balls set
// below, so a longer game there needs a higher limit here.
constexpr double longestShortGame = 150;

// Short games, and no advert between a match and its lobby.
rig::Setup shortGames(standin::Options server, Layout layout, bool light = false) {
    server.game.balls = 18;
    server.video.exists = false;
    return lobbyWith(std::move(server), layout, light);
}

// Compares the whole sequence of called numbers with the server's own steps, so a missing,
// repeated or swapped ball fails. Two matches played in one journey would run together in the
// list.
void expectCalled(Journey& tv, int match) {
    std::vector<std::string> drawn;
    for (const standin::Step& step : tv.server.game(match).steps) drawn.push_back(fmt::format("numbers/{}", step.ball));
    std::vector<std::string> called = tv.clipsPlayed();
    // Jingles and other clips are dropped, which leaves entries such as "numbers/7" in the order
    // they were played.
    std::erase_if(called, [](const std::string& clip) { return !clip.starts_with("numbers/"); });
    EXPECT_EQ(called, drawn);
}

TEST(ReplayJourney, ByRemoteFromEitherLobbyToItsEndAndBack) {
    for (const bool light : {false, true}) {
        const int lobby = light ? 3 : 1;
        const int selection = light ? 13 : 11;
        // Ten minutes to the live match is more than the waits below can add up to, so it cannot
        // cut into the replay.
        Journey tv(shortGames({.firstMatchIn = 600}, Layout::classic, light));
        tv.advance(4);
        tv.type("1");
        tv.advance(1);
        tv.type(std::to_string(pastMatch));
        tv.press(Key::submit);
        ASSERT_TRUE(tv.waitForScreen(selection + 1, 3));
        EXPECT_TRUE(tv.waitForText(std::to_string(pastMatch), 3));
        ASSERT_TRUE(tv.waitForScreen(lobby, longestShortGame));
        expectCalled(tv, pastMatch);
        // The whole path is compared: 1, 11, 12, 1 for the full lobby and 3, 13, 14, 3 for the
        // light one.
        EXPECT_THAT(tv.screensOpened(), ElementsAre(lobby, selection, selection + 1, lobby));
    }
}

TEST(ReplayJourney, ByTouchOnAPhoneThroughADrawThatDoesNotExistToOneThatDoes) {
    rig::Setup setup = shortGames({.firstMatchIn = 600}, Layout::cloud);
    setup.settings = {};
    setup.config.start = Config::Start::phone;
    setup.firstScreen = Scene_Start;
    Journey phone(setup);
    const auto ask = [&](int match) {
        phone.advance(1);
        // The on-screen keys are found by their labels, so the number goes in one digit at a time.
        for (const char digit : std::to_string(match)) phone.touchText(std::string(1, digit));
        phone.touchText("ASSISTIR");
    };
    ASSERT_TRUE(phone.waitForScreen(Scene_Lobby, 5));
    phone.advance(4);
    phone.touchText("REPLAY (OK)");
    ask(firstMatch + 50);
    EXPECT_TRUE(phone.waitForText("O sorteio não existe", 11));
    phone.advance(4.5);
    ask(pastMatch);
    ASSERT_TRUE(phone.waitForScreen(Scene_Lobby, longestShortGame));
    expectCalled(phone, pastMatch);
    // The second 11 is the selection screen opened afresh after the number that does not exist.
    EXPECT_THAT(phone.screensOpened(), ElementsAre(0, 1, 11, 11, 12, 1));
}

TEST(ReplayJourney, ALiveMatchThatBeganMeanwhileIsEnteredWithItsOwnDraw) {
    // The live match is a minute away, and the replay is meant to outlast that minute.
    Journey tv(shortGames({.firstMatchIn = 60}, Layout::cloud));
    tv.advance(4);
    tv.press(Key::submit);
    tv.type(std::to_string(pastMatch));
    tv.press(Key::submit);
    ASSERT_TRUE(tv.waitForScreen(Scene_Lobby, longestShortGame));
    tv.audio.played.clear();
    ASSERT_TRUE(tv.waitForScreen(Scene_Partida, 10));
    EXPECT_TRUE(tv.waitForText(std::to_string(firstMatch), 3));
    // The replay ran just before, so a number left over from it would show up here.
    EXPECT_FALSE(tv.shows(std::to_string(pastMatch)));
}

TEST(SuperDrawJourney, FromTheBannersThroughTheWaitingRoomToItsMatchAndBack) {
    for (const auto& [layout, light] : {std::pair{Layout::classic, false}, {Layout::cloud, true}}) {
        const int lobby = light ? 3 : 1;
        const int room = light ? 8 : 7;
        Journey tv(shortGames({.firstMatchIn = 60, .superEvery = 1}, layout, light));
        const double start = tv.server.startsAt(firstMatch);
        tv.advance(5);
        EXPECT_THAT(tv.texts(), Contains("SUPER SORTEIO"));
        // Moves to nine seconds before the start, when the one-line banner has given way to a
        // label for each word.
        tv.advance(start - 9 - tv.now());
        EXPECT_THAT(tv.texts(), IsSupersetOf({"SUPER", "SORTEIO"}));
        EXPECT_THAT(tv.texts(), Not(Contains("SUPER SORTEIO")));

        ASSERT_TRUE(tv.waitForScreen(room + 2, 20));
        // The match screen is due between 3 and 7 seconds after the scheduled start.
        EXPECT_NEAR(tv.now(), start + 5, 2);
        ASSERT_TRUE(tv.waitForScreen(lobby, longestShortGame));
        expectCalled(tv, firstMatch);
        EXPECT_THAT(tv.screensOpened(), ElementsAre(lobby, room, room + 2, lobby));
    }
}

TEST(SuperDrawJourney, OneThatIsAlreadyRunningIsEnteredWithoutTheWaitingRoom) {
    for (const bool light : {false, true}) {
        // A negative delay puts the start a minute into the past. The game keeps its default
        // length here, as it must still be running by then.
        Journey tv(lobbyWith({.firstMatchIn = -60, .superEvery = 1}, Layout::classic, light));
        ASSERT_TRUE(tv.waitForScreen(light ? 10 : 9, 8));
        EXPECT_TRUE(tv.waitForText(std::to_string(firstMatch), 3));
        EXPECT_THAT(tv.screensOpened(), ElementsAre(light ? 3 : 1, light ? 10 : 9));
    }
}

}  // namespace
}  // namespace bingo
