/*
 * Writes the draw's progress into two displays. The ball counter changes only when it is told to,
 * while the server counter checks its downtimer every frame. Both read the newest ordinal from
 * BallJourney.
 */
#include "match/ball_counters.hpp"

#include <fmt/core.h>

#include "match/draw_state.hpp"

namespace bingo {

void BirdHouse::onStart() {
    birdHouseTextData_ = birdHouseTextObj->get<Label>();
    birdHouseAnim = birdHouseObj->get<Animator>();
}

void BirdHouse::AtualizaONumeroDeBolas() {
    birdHouseTextData_->text = fmt::format("{:02}", BallJourney::Instance->actualBall);
}

void CallBirdHouse::ChamaAnimacaoBirdHouse() {
    Animator& animator = *BirdHouse::Instance->birdHouseAnim;
    // An animator that is already enabled would otherwise carry on from where it stands.
    if (animator.enabled) animator.reset();
    animator.enabled = true;
}

void CLOUD_ServerCounter::onStart() {
    canResetFlag = 1;
    downtimer = 5;
    showCurrentBall();
}

void CLOUD_ServerCounter::onFrame(double /*frameTime*/) {
    if (downtimer <= 0) {
        showCurrentBall();
    } else if (downtimer <= countsFrom) {
        // Rounding up makes 2.3 read "SB (3)", so 0 is not shown.
        counterCloud->text = fmt::format("SB ({})", static_cast<int>(std::ceil(downtimer)));
    }
}

void CLOUD_ServerCounter::showCurrentBall() const {
    counterCloud->text = fmt::format("SBOK {}/{}", BallJourney::Instance->actualBall, currentBallNumber());
}

}  // namespace bingo
