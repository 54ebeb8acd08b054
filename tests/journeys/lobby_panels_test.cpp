// The central panel's cycle, and the pictures that the lobby takes from the server.
#include "lobby/background.hpp"
#include "lobby/charity_pictures.hpp"
#include "support/lobby.hpp"

namespace bingo {
namespace {

using rig::Layout;

// A letter for each heading that is up, of the donations, the winners, the banner and the featured matches.
std::string panelsUp(Journey& tv) {
    const std::map<std::string, char> letters{
        {"DOAÇÕES", 'D'}, {"GANHADORES", 'W'}, {"FAÇA O BEM", 'B'}, {"EM CARTAZ", 'F'}};
    // Letters follow the order of tv.texts(), so two headings up at once give a string such as
    // "DW". No expected cycle holds such a pair, so panels that overlap fail the test.
    std::string up;
    for (const std::string& text : tv.texts()) {
        if (letters.contains(text)) up += letters.at(text);
    }
    return up;
}

// Each panel that comes up, with the multiple of five seconds nearest to how long it stays.
std::string watch(Journey& tv, double duration) {
    std::string seen;
    // The watch takes it for granted that the donations are up when it starts. With another panel
    // up, the result would open with "D0".
    std::string current = "D";
    double since = tv.now();
    for (const double end = tv.now() + duration; tv.now() < end; tv.advance(0.5)) {
        const std::string up = panelsUp(tv);
        // Moments without a heading are skipped, so a gap between two panels counts towards the
        // one that went before.
        if (up.empty() || up == current) continue;
        // The exchange hands back the moment at which the outgoing panel was first seen and stores
        // the present one for its successor. A panel seen for 33.5 s gives lround(6.7) = 7, and so
        // 35.
        seen += current + std::to_string(5 * std::lround((tv.now() - std::exchange(since, tv.now())) / 5)) + " ";
        current = up;
    }
    // The last panel has no figure, because the watch ends while it is still up.
    return seen + current;
}

struct Cycle {
    bool featured;
    bool firstPicture;
    bool secondPicture;
    const char* panels;
};

class LobbyCycle : public testing::TestWithParam<std::tuple<Cycle, Layout>> {};

// The donations open each row for 10 s, but come back, for 15 s, only where the first picture
// exists. The second picture decides on the banner and the featured flag on the matches. With none
// of the three, the winners stay up for good.
constexpr std::array<Cycle, 8> cycles{{
    {true, true, true, "D10 W30 B15 F35 D15 W30 B15 F"},
    {true, true, false, "D10 W30 F35 D15 W30 F35 D"},
    {true, false, true, "D10 W30 B15 F35 W30 B15 F"},
    {true, false, false, "D10 W30 F35 W30 F35 W"},
    {false, true, true, "D10 W30 B15 D15 W30 B15 D15 W30 B"},
    {false, true, false, "D10 W30 D15 W30 D15 W30 D15 W"},
    {false, false, true, "D10 W30 B15 W30 B15 W30 B15 W"},
    {false, false, false, "D10 W"},
}};

INSTANTIATE_TEST_SUITE_P(Each, LobbyCycle,
                         testing::Combine(testing::ValuesIn(cycles), testing::Values(Layout::cloud, Layout::classic)));

TEST_P(LobbyCycle, ShowsThePanelsThatTheServerHasContentFor) {
    const auto& [cycle, layout] = GetParam();
    standin::Options server{.firstMatchIn = 600, .featured = {cycle.featured, cycle.featured}};
    server.pictures[0].exists = cycle.firstPicture;
    server.pictures[1].exists = cycle.secondPicture;
    Journey tv(lobbyWith(server, layout));
    // Quarters add up exactly, so the counter lands on the very marks at which the phases end.
    tv.frameTime = 0.25;
    tv.advance(0.5);
    // In the fifth row the first eight stays add up to 160 s, so a shorter watch than 166 s could
    // miss the closing "B".
    EXPECT_EQ(watch(tv, 166), cycle.panels);
}

TEST(LobbyBackground, TakesTheColourOfTheFeaturedTable) {
    Journey tv(lobbyWith({.firstMatchIn = 600}));
    // Each wait starts where the one before ended, so the steps must keep the order of the cycle.
    // The return to green at the end shows that the colour is set back as well.
    const std::pair<const char*, const char*> steps[] = {{"GANHADORES", "land/green"},
                                                         {"DESTAQUE DO DIA", "land/red"},
                                                         {"SUPER PARTIDA", "land/orange"},
                                                         {"DOAÇÕES", "land/green"}};
    for (const auto& [heading, backdrop] : steps) {
        ASSERT_TRUE(tv.waitForText(heading, 60));
        EXPECT_TRUE(BackgroundSprite_Controller::Instance->Background_Object->sprite == Sprite(backdrop)) << heading;
    }
}

TEST(LobbyPictures, ComeFromTheCacheUntilAStampChangesOrTheKeyEmptiesIt) {
    Journey tv(lobbyWith({.firstMatchIn = 600}));
    const auto reopen = [&] {
        tv.stage().openScreen(1);
        tv.advance(1);
        EXPECT_TRUE(ChangeONGScreen::Instance->mainLogoIMG->sprite);
        EXPECT_TRUE(ChangeONGScreen::Instance->mainLogoIMG_2->sprite);
        // The counts run on from the start of the test, and "img/logo" takes in both logos.
        return std::array{tv.server.requestCount("img/propaganda.png"), tv.server.requestCount("img/propaganda_2.png"),
                          tv.server.requestCount("img/logo")};
    };
    tv.advance(1);
    EXPECT_EQ(reopen(), (std::array{1, 1, 2}));
    tv.server.options().pictures[1].stamp = "new";
    EXPECT_EQ(reopen(), (std::array{1, 2, 2}));
    // The new stamp emptied the whole cache, after the others had been read from it.
    EXPECT_EQ(reopen(), (std::array{2, 2, 4}));
    tv.press(Key::b);
    // The key costs one more request for each of the four pictures: 2 + 1, 2 + 1 and 4 + 2.
    EXPECT_EQ(reopen(), (std::array{3, 3, 6}));
}

TEST(LobbyPictures, OurOwnStandInForThoseThatFail) {
    Journey tv(lobbyWith({.firstMatchIn = 600}));
    tv.advance(1);
    EXPECT_FALSE(tv.shows("BOA SORTE"));
    EXPECT_FALSE(tv.shows("Obrigado por ajudar"));

    // Without this the lobby would find the good pictures in its cache and never meet the fault.
    tv.press(Key::b);
    tv.server.inject(standin::garbage(), "img/");
    tv.stage().openScreen(1);
    tv.advance(2);
    EXPECT_TRUE(tv.shows("BOA SORTE"));
    EXPECT_TRUE(tv.shows("Obrigado por ajudar"));

    // A picture that the server does not have is another case than one that arrives spoilt: the
    // first panel now has a text of its own in place of the thanks.
    tv.server.options().pictures[0].exists = false;
    tv.stage().openScreen(1);
    tv.advance(2);
    EXPECT_TRUE(tv.shows("Jogue, ganhe\ne ajude quem precisa!"));
    EXPECT_FALSE(tv.shows("Obrigado por ajudar"));
}

TEST(LobbyAddresses, FollowTheDeviceKindAndTheServerWord) {
    rig::Setup setup = lobbyWith({});
    setup.settings["VEXTA"] = 0;
    setup.settings["SVCODE"] = "sul";
    setup.config.server.lobbyVersion = "7";
    Journey phone(setup);
    phone.advance(1);
    const HostWords hosts;
    std::vector<std::string> expected;
    for (const char* path :
         {"partida-corrente/25-7", "img/logo1.png", "img/logo2.png", "img/propaganda.png", "img/propaganda_2.png"}) {
        expected.push_back(serverAddress(hosts, Host::phone, "sul", path).value());
    }
    // One second is too short for a refresh, so an address that is asked for twice fails here just
    // as an unknown one does.
    EXPECT_THAT(phone.http.urls, testing::UnorderedElementsAreArray(expected));
}

}  // namespace
}  // namespace bingo
