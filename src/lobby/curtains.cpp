/*
 * Opens the lobby's curtains on a key press and, on timeline events, starts the animators that
 * stood waiting or resets and stops one that is done.
 */
#include "lobby/curtains.hpp"

#include "feed/navigation.hpp"
#include "lobby/central_panel.hpp"
#include "stage/stage.hpp"

namespace bingo {

void AbrirCortinas::onFrame(double /*frameTime*/) {
    if (stage().pressed(Key::space)) AbrirCortinasLobby();
}

void AbrirCortinas::Cortinas_LiberarElementosRestantes() {
    CentralTables_Controller::Instance->startDecreasingCentralTabs = true;
    makeDonationsScreen->enabled = true;
    if (ResgateDeCenaAtual::Instance->actualScene == Scene_Lobby) nextGamesTab1->enabled = true;
    nextGamesTab2->enabled = true;
    nextGamesTab3->enabled = true;
}

void CortinasElementosSeguintes_Animator::Cortinas_LiberarElementosRestantesAnimator() {
    // Outside the lobbies the event does nothing and does not touch AbrirCortinas::Instance.
    if (isLobby(ResgateDeCenaAtual::Instance->actualScene))
        AbrirCortinas::Instance->Cortinas_LiberarElementosRestantes();
}

void CortinasFix::onFrame(double frameTime) {
    // Repeated on each frame, because a sibling brought to the front later would otherwise cover
    // it.
    object().bringToFront();
    time -= frameTime;
    if (time <= 0) enabled = false;
}

void DestroyOngObj::DestroyingOngObj_Animator() {
    ongObjToDestroy->reset();
    ongObjToDestroy->enabled = false;
}

}  // namespace bingo
