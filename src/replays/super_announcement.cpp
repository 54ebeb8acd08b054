/*
 * Polls the next match's type until it is a super draw, then shows the banners, and leads a lobby
 * into the waiting room. Only nothingDetected lets the check run, so switchedOver also blocks a
 * late announcement.
 */
#include "replays/super_announcement.hpp"

#include "feed/match_records.hpp"
#include "replays/routes.hpp"

namespace bingo {

void DetectSuperSorteio::onFrame(double /*frameTime*/) {
    if (oneTimeCheck != nothingDetected || partida_Definida_Como != superDrawType) return;
    super_Sorteio_Text->active = true;
    super_Sorteio_TextPortrait->active = true;
    oneTimeCheck = announced;
    hasSuper = 1;
}

void SuperSorteio_WaitRoom::SuperSorteio_WaitingRoom() {
    follow(stage(), lobbyToWaitingRoom);
}

}  // namespace bingo
