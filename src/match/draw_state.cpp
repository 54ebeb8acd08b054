/*
 * Moves the chute on when it is full and keeps the cloud layout's copies of the newest ball.
 */
#include "match/draw_state.hpp"

#include "match/ball_spawner.hpp"
#include "match/chute_place.hpp"

namespace bingo {

void BallJourney::onFrame(double /*frameTime*/) {
    if (filaDaCanaleta == chuteSlots + 1) shiftChute();
    if (Cloud_Version) switchFixedSlots();
}

// Runs once slot 6 is taken: the ball in slot 1 goes to 0 and leaves the list, and slot 6 is free
// again.
void BallJourney::shiftChute() {
    auto& balls = JsonController::Instance->bingoBall_Clones;
    for (const Ref<Object>& ball : balls) ball->get<PosicaoNaFila>()->moveDownOneSlot();
    filaDaCanaleta = chuteSlots;
    if (!balls.empty()) balls.erase(balls.begin());
}

void BallJourney::switchFixedSlots() {
    if (BallFix.back().image->object().activeInTree() || actualBall < 1 || actualBall > chuteSlots) return;
    const auto slot = static_cast<std::size_t>(actualBall - 1);
    // A previous slot without an image means that this switch has already been made.
    if (slot > 0 && !BallFix[slot - 1].image) return;
    BallFix[slot].image->object().active = true;
    if (slot > 0) BallFix[slot - 1].image->object().remove();
}

void BallJourney::fillFixedSlot(const Image& ball) {
    if (!Cloud_Version || actualBall < 1) return;
    const Ref<Image>& fifth = BallFix[chuteSlots - 2].image;
    if (actualBall >= chuteSlots && fifth) fifth->object().remove();

    // Ball 3 goes to index 2; from ball 6 on, index 5, the main slot, is written again and again.
    const FixedSlot& slot = BallFix[static_cast<std::size_t>(std::min(actualBall, chuteSlots) - 1)];
    if (Fire_Flag) {
        slot.image->sprite = ball.sprite;
    } else {
        slot.image->color = ball.color;
    }
    slot.number->text = std::to_string(currentBallNumber());
}

int ballNumber(int ordinal) {
    // Ordinals start at 1. Ordinal 0 wraps to a huge index, which at() rejects.
    return ReadingAllBalls::Instance->allBallsOfTheGame.at(static_cast<std::size_t>(ordinal - 1));
}

int currentBallNumber() {
    return ballNumber(BallJourney::Instance->actualBall);
}

}  // namespace bingo
