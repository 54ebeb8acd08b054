/*
 * Remembers which screen is open and turns a request to leave it into the number of the next one.
 * The screen numbers are read in onStart, so the methods that use them must run after it.
 */
#include "feed/navigation.hpp"

#include "feed/stored_values.hpp"
#include "stage/stage.hpp"

namespace bingo {

void ResgateDeCenaAtual::onStart() {
    actualScene = stage().screen();
}

void ResgateDeCenaAtual::ResetTheScene() {
    stage().openScreen(actualScene);
}

void CarregandoScenePartida::Carregar_Partida() {
    const int screen = ResgateDeCenaAtual::Instance->actualScene;
    if (isLobby(screen)) {
        LOBBY_ONLY_Entrar_Na_Partida_1 = true;
    } else if (isMatch(screen) || isVideo(screen)) {
        // Only these two match screens can lead to the advert, and only if VAD equals withAdvert;
        // the other match screens and the videos go straight to their lobby.
        const bool advertMayFollow = screen == Scene_Partida || screen == Scene_SuperSorteio_Partida;
        const bool advert = advertMayFollow && stage().settings().integer("VAD") == withAdvert;
        stage().openScreen(advert ? Scene_Video : lobbyOf(screen));
    }
}

void Scene_GoToLobby::GoToSpecificLobby() {
    // A missing or different number opens nothing.
    if (const int chosen = stage().settings().integer("SVVR"); isLobby(chosen)) stage().openScreen(chosen);
}

void ChangeScene::onStart() {
    actualScene = stage().screen();
}

void ChangeScene::ChangeGameScene() {
    if (actualScene == Scene_Partida || actualScene == Scene_PartidaLight) stage().openScreen(lobbyOf(actualScene));
}

}  // namespace bingo
