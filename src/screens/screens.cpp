/*
 * Turns the number of a screen into its contents. showScreens returns a callback that keeps the
 * config, works out the light and cloud choices afresh for each screen, and passes them to build.
 * That adds the common components first and then the pieces that belong to the number.
 */
#include "screens/screens.hpp"

#include "feed/navigation.hpp"
#include "feed/screen_numbers.hpp"
#include "feed/stored_values.hpp"
#include "screens/lobby/lobby_screen.hpp"
#include "screens/match/match_screen.hpp"
#include "screens/replay/replay_screen.hpp"
#include "screens/screen.hpp"
#include "screens/start/start_screen.hpp"
#include "screens/super/waiting_room_screen.hpp"
#include "screens/video/video_screen.hpp"
#include "setup/device_services.hpp"

namespace bingo {
namespace {

void addDeviceServices(const Screen& screen) {
    screen.root.add<ExitBingo>();
    if (screen.light) {
        screen.root.add<TextureQualHalf>();
    } else {
        screen.root.add<TextureQualFull>();
    }
}

void build(const Screen& screen) {
    screen.root.add<ResgateDeCenaAtual>();
    addDeviceServices(screen);
    // Separate tests and not a chain, so a number that answers to two of them gets both sets of
    // pieces.
    if (screen.number == Scene_Start) buildStartScreen(screen);
    if (isLobby(screen.number)) buildLobbyScreen(screen);
    if (isVideo(screen.number)) buildVideoScreen(screen);
    if (isWaitingRoom(screen.number)) buildWaitingRoom(screen);
    if (isReplaySelection(screen.number)) buildReplaySelection(screen);
    if (isMatch(screen.number)) buildMatchScreen(screen);
    if (isReplayMatch(screen.number)) addReplayFadeIn(screen);
}

}  // namespace

ScreenBuilder showScreens(Config config) {
    return [config = std::move(config)](int number, Object& root) {
        // The Screen refers to the config held by this callback, so whatever keeps that reference
        // must not outlive it.
        build({number, root, config, isLight(number), root.stage().settings().integer("GRAPH") == Interface_Cloud});
    };
}

}  // namespace bingo
