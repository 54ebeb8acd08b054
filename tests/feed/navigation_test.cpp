/*
 * Builds one screen holding the navigation component under test, calls one of its operations and
 * compares the screen that follows with a table. The shared helper openedBy does the building and
 * waiting, so most tests here are only lists of origin, stored settings and destination. The lobby
 * test sets up its own journey instead, because there the result is a raised flag and not a
 * screen.
 */
#include "feed/navigation.hpp"

#include "support/journey.hpp"

namespace bingo {
namespace {

// Lies outside the screen numbers used in the tables, so "nothing opened" can stand beside real
// destinations.
constexpr int stays = -1;

// The screen that `operation` opens when it is called in `screen`.
template <class Navigator>
int openedBy(void (Navigator::*operation)(), int screen, const Settings::Values& settings = {}) {
    // Declared before the journey because the screen builder captures it by reference and fills it
    // in while the screen is being built.
    Ref<Navigator> navigator;
    Journey tv({.settings = settings, .firstScreen = screen, .screens = [&](int, Object& root) {
                    root.add<ResgateDeCenaAtual>();
                    navigator = root.add<Navigator>();
                }});
    ((*navigator).*operation)();
    tv.advance(0.1);
    // The starting screen is itself on the list, so only a second entry proves that the operation
    // opened something. Comparing screen numbers instead would miss a reload of the same screen.
    return tv.screensOpened().size() > 1 ? tv.screen() : stays;
}

TEST(Navigation, ChoosesTheScreenAfterAMatchOrAVideo) {
    struct Route {
        int from;
        int withAdvert;
        int without;
    };
    const std::vector<Route> routes{
        {0, stays, stays}, {1, stays, stays},  {2, 5, 1},         {3, stays, stays},  {4, 3, 3},
        {5, 1, 1},         {6, 3, 3},          {7, stays, stays}, {8, stays, stays},  {9, 5, 1},
        {10, 3, 3},        {11, stays, stays}, {12, 1, 1},        {13, stays, stays}, {14, 3, 3},
    };
    const auto route = &CarregandoScenePartida::Carregar_Partida;
    // Only a stored VAD of 1 leads to the advert. From screen 2 that gives 5, while 2, the unknown
    // value 7 and an absent setting all give 1.
    for (const Route& expected : routes) {
        SCOPED_TRACE(expected.from);
        EXPECT_EQ(openedBy(route, expected.from, {{"VAD", 1}}), expected.withAdvert);
        EXPECT_EQ(openedBy(route, expected.from, {{"VAD", 2}}), expected.without);
        EXPECT_EQ(openedBy(route, expected.from, {{"VAD", 7}}), expected.without);
        EXPECT_EQ(openedBy(route, expected.from), expected.without);
    }
}

TEST(Navigation, InALobbyTheSameEventRaisesTheFirstReadyFlag) {
    Journey tv({.firstScreen = Scene_LobbyLight, .screens = [](int, Object& root) {
                    root.add<ResgateDeCenaAtual>();
                    root.add<CarregandoScenePartida>();
                }});
    CarregandoScenePartida::Instance->Carregar_Partida();
    EXPECT_TRUE(CarregandoScenePartida::Instance->LOBBY_ONLY_Entrar_Na_Partida_1);
}

TEST(Navigation, OpensOnlyALobbyAsTheChosenLobby) {
    // A stored number counts only if it is 1 or 3. With 2 or 0 the call leaves the current screen
    // standing.
    for (const auto& [stored, opened] : {std::pair{1, 1}, {3, 3}, {2, stays}, {0, stays}}) {
        EXPECT_EQ(openedBy(&Scene_GoToLobby::GoToSpecificLobby, 0, {{"SVVR", stored}}), opened);
    }
}

TEST(Navigation, TheBackControlLeavesOnlyOrdinaryMatches) {
    for (const auto& [from, opened] : {std::pair{2, 1}, {4, 3}, {9, stays}, {14, stays}}) {
        EXPECT_EQ(openedBy(&ChangeScene::ChangeGameScene, from), opened);
    }
}

}  // namespace
}  // namespace bingo
