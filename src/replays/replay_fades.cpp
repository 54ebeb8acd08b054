/*
 * Moves an image's colour over several frames and acts once the end has been painted. The base
 * class keeps the progress; its subclasses decide when to call fade() and what follows it, either
 * a change of screen after a request or switching the object off.
 */
#include "replays/replay_fades.hpp"

#include "feed/navigation.hpp"
#include "replays/routes.hpp"
#include "stage/controls.hpp"
#include "stage/stage.hpp"

namespace bingo {

void ReplayFade::onStart() {
    screen_FadeOut = object().get<Image>();
}

bool ReplayFade::fade(double frameTime) {
    // Painting comes before the test, so true means the end is already painted. With a duration of
    // 1 and frames of 0.25, the calls paint 0, 0.25, 0.5, 0.75 and 1, and the fifth returns true.
    screen_FadeOut->color = mix(startingColor, endingColor, timeToFade);
    if (timeToFade >= 1) return true;
    timeToFade += frameTime / fadeDuration;
    return false;
}

void Replay_ChangeScene::onFrame(double frameTime) {
    if (!startFadeToChangeScene_Replay && !startFadeToChangeScene_Lobby) return;
    const bool fullScreen = ResgateDeCenaAtual::Instance->actualScene == Scene_Replay;
    if (startFadeToChangeScene_Replay && fullScreen) loadingMatch_Text->enabled = true;
    if (fade(frameTime))
        follow(stage(), startFadeToChangeScene_Lobby ? replaySelectionToLobby : replaySelectionToMatch);
}

void Replay_ChangeScene::SetChangeSceneBool_Replay() {
    if (!startFadeToChangeScene_Lobby) startFadeToChangeScene_Replay = true;
}

void Replay_ChangeScene::SetChangeSceneBool_Lobby_TV() {
    if (!startFadeToChangeScene_Replay) startFadeToChangeScene_Lobby = true;
}

void Replay_ChangeScene::SetChangeSceneBool_Lobby() {
    SetChangeSceneBool_Lobby_TV();
    // The flag is still false if a replay was requested first, and then the button stays on.
    if (startFadeToChangeScene_Lobby) stage().selected()->interactable = false;
}

void ReplayIntro_FadeOut::onFrame(double frameTime) {
    if (fade(frameTime)) object().active = false;
}

}  // namespace bingo
