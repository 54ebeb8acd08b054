/*
 * Takes a ball from its display time to a chute slot, and hands the request for the next ball to
 * JsonController.
 */
#include "match/chute_place.hpp"

#include "match/ball_spawner.hpp"
#include "match/draw_state.hpp"

namespace bingo {

void PosicaoNaFila::onFrame(double frameTime) {
    if (!emExibicao) return;
    if (tempoDeExibicao > 0) tempoDeExibicao -= frameTime;
    if (tempoDeExibicao > 0) return;
    // Cleared so that the ball is told to move on once per display.
    emExibicao = false;
    object().get<Animator>()->setInteger(anim::NextAnim, anim::ballMovesOn);
}

void PosicaoNaFila::IrParaCanaleta() {
    int& freeSlot = BallJourney::Instance->filaDaCanaleta;
    posicao = freeSlot;
    if (posicao < 1 || posicao > BallJourney::chuteSlots) return;
    // Taking slot 6 leaves 7 here, which is the value that makes BallJourney shift the chute.
    ++freeSlot;
    showPosition();
}

void PosicaoNaFila::ChamarProximaBola() {
    if (naoChamarNovamente) return;
    JsonController::Instance->bingoBall_KeyToInstantiate = JsonController::Request::made;
    naoChamarNovamente = true;
}

void PosicaoNaFila::DestroyBall() {
    object().remove();
}

void PosicaoNaFila::moveDownOneSlot() {
    SubtrairPosicaoNaFila();
    showPosition();
}

void PosicaoNaFila::showPosition() const {
    object().get<Animator>()->setInteger(anim::CanaletaPosition, posicao);
}

}  // namespace bingo
