#include "feed/match_feed.hpp"
#include "feed/navigation.hpp"
#include "replays/replay_entry.hpp"
#include "replays/super_announcement.hpp"
#include "screens/super/banners.hpp"
#include "support/journey.hpp"

namespace bingo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Any screen, with only the banners and the replay key in it.
rig::Setup bareLobby(int number) {
    const auto build = [](int screen, Object& root) {
        const Config config;
        root.add<ResgateDeCenaAtual>();
        root.add<ReplayController>();
        addSuperBanners({screen, root, config, isLight(screen), false});
    };
    return {.firstScreen = number, .screens = build};
}

rig::Setup room(int number) {
    return {.settings = rig::television(), .server = {.firstMatchIn = 0, .superEvery = 1}, .firstScreen = number};
}

TEST(ReplayKey, LeadsFromEachLobbyToItsSelectionAndFromNowhereElse) {
    // Screens 1 and 3 lead to 11 and 13, while {2, 2} stands for a screen where both keys change
    // nothing.
    for (const auto& [from, to] : {std::pair{1, 11}, {3, 13}, {2, 2}}) {
        for (const Key key : {Key::digit1, Key::submit}) {
            Journey tv(bareLobby(from));
            tv.press(Key::digit2);
            EXPECT_EQ(tv.screen(), from);
            tv.press(key);
            EXPECT_EQ(tv.screen(), to);
        }
    }
}

TEST(SuperBanners, ShowForTheExactTypeOnlyAndAreNeverWithdrawn) {
    Journey tv(bareLobby(Scene_Lobby));
    DetectSuperSorteio& detector = *DetectSuperSorteio::Instance;
    // All five types pass through one detector in this order. The trailing space in the third must
    // keep the banner hidden, and NORMAL comes after the exact match to show that an announcement,
    // once made, stays.
    const std::pair<const char*, bool> documents[] = {
        {"", false}, {"Super Sorteio", false}, {"SUPER SORTEIO ", false}, {"SUPER SORTEIO", true}, {"NORMAL", true}};
    for (const auto& [type, announced] : documents) {
        SCOPED_TRACE(type);
        detector.partida_Definida_Como = type;
        tv.advance(1);
        EXPECT_EQ(tv.shows("SUPER SORTEIO"), announced);
        EXPECT_EQ(detector.super_Sorteio_TextPortrait->active, announced);
        EXPECT_EQ(detector.hasSuper == 1, announced);
    }
}

TEST(SuperBanners, StayHiddenOnceTheCountdownHasSwitchedOver) {
    Journey tv(bareLobby(Scene_Lobby));
    // Set before the type arrives: the exact text must then neither show the banner nor set
    // hasSuper.
    DetectSuperSorteio::Instance->oneTimeCheck = DetectSuperSorteio::switchedOver;
    DetectSuperSorteio::Instance->partida_Definida_Como = "SUPER SORTEIO";
    tv.advance(1);
    EXPECT_THAT(tv.texts(), IsEmpty());
    EXPECT_EQ(DetectSuperSorteio::Instance->hasSuper, 0);
}

TEST(SuperBanners, OpenTheWaitingRoomWithinFourSeconds) {
    for (const auto& [from, to] : {std::pair{1, 7}, {3, 8}, {2, 2}}) {
        Journey tv(bareLobby(from));
        DetectSuperSorteio::Instance->partida_Definida_Como = "SUPER SORTEIO";
        // Ten seconds with the banner up must not leave the lobby; the change begins with the fall
        // set on the portrait banner's Animator.
        tv.advance(10);
        EXPECT_EQ(tv.screen(), from);
        DetectSuperSorteio::Instance->super_Sorteio_TextPortrait->get<Animator>()->setInteger(anim::NextAnim,
                                                                                              anim::bannerFalls);
        tv.advance(4);
        EXPECT_EQ(tv.screen(), to);
    }
}

TEST(WaitingRoom, WaitsForTheMatchThenOpensTheChestAndTheMatchScreen) {
    for (const int screen : {Scene_SuperSorteio_WaitRoom, Scene_SuperSorteio_WaitRoomLight}) {
        Journey tv(room(screen));
        tv.server.inject(standin::garbage(), "partida-corrente/", 3);
        const Ref<Particles> coins = LoadingData::Instance->superSorteio_Coins;
        tv.advance(10);
        EXPECT_FALSE(tv.stage().root().find("cloth")->active);
        EXPECT_TRUE(tv.shows("Prepare-se"));
        EXPECT_EQ(coins->count(), 0U);
        EXPECT_THAT(tv.clipsPlayed(), IsEmpty());

        ASSERT_TRUE(tv.waitForText("BOA SORTE!", 4));
        tv.advance(1);
        EXPECT_GT(coins->count(), 20U);
        // The Ref turns empty if the particles are removed before the count reaches 0, so it is
        // tested before count is called on it.
        ASSERT_TRUE(tv.advanceUntil([&] { return !coins || coins->count() == 0; }, 6));
        EXPECT_EQ(tv.screen(), screen);
        EXPECT_THAT(tv.clipsPlayed(), ElementsAre("super/chest", "super/pop", "super/whistle"));
        EXPECT_TRUE(tv.waitForScreen(screen + 2, 2));
    }
}

TEST(WaitingRoom, OpensAgainAfterAFailedDownloadAndStillReachesTheMatch) {
    Journey tv(room(Scene_SuperSorteio_WaitRoom));
    tv.server.inject(standin::refused(), "partida-corrente/", 1);
    EXPECT_TRUE(tv.waitForText("Houve um erro de conexão", 6));
    EXPECT_TRUE(tv.waitForScreen(Scene_SuperSorteio_Partida, 20));
    // Room 7 opens, opens again after the one refused download, and then gives way to match 9.
    EXPECT_THAT(tv.screensOpened(), ElementsAre(7, 7, 9));
}

TEST(WaitingRoom, GivesWayToItsLobbyWhenTheDrawIsGoneHoweverOftenItHasReloaded) {
    rig::Setup setup = room(Scene_SuperSorteio_WaitRoomLight);
    setup.server.registered = false;
    setup.frameTime = 0.25;
    Journey tv(setup);
    tv.server.inject(standin::refused(), "partida-corrente/", 10);
    // This first wait is meant to run out. It uses up 175 seconds, so the lobby has to open
    // between 175 and 185 seconds after the start, counted across the reloads.
    EXPECT_FALSE(tv.waitForScreen(Scene_LobbyLight, 175));
    EXPECT_TRUE(tv.waitForScreen(Scene_LobbyLight, 10));
}

}  // namespace
}  // namespace bingo
