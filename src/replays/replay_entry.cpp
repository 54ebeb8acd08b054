/*
 * Polls two keys each frame and sends either press down the same route that a direct call to
 * ChangeToReplayScene() takes.
 */
#include "replays/replay_entry.hpp"

#include "replays/routes.hpp"
#include "stage/stage.hpp"

namespace bingo {

void ReplayController::onFrame(double /*frameTime*/) {
    if (stage().pressed(Key::digit1) || stage().pressed(Key::submit)) ChangeToReplayScene();
}

void ReplayController::ChangeToReplayScene() {
    follow(stage(), lobbyToReplaySelection);
}

}  // namespace bingo
