#include "replays/super_announcement.hpp"

#include "replays/routes.hpp"

namespace bingo {

void DetectSuperSorteio::onFrame(double /*frameTime*/) {
    if (oneTimeCheck != nothingDetected || partida_Definida_Como != "SUPER SORTEIO") return;
    super_Sorteio_Text->active = true;
    super_Sorteio_TextPortrait->active = true;
    oneTimeCheck = announced;
    hasSuper = 1;
}

void SuperSorteio_WaitRoom::SuperSorteio_WaitingRoom() {
    follow(stage(), lobbyToWaitingRoom);
}

}  // namespace bingo
