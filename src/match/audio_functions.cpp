/*
 * Plays the clip for the newest ball's number, number 1 from entry 0.
 */
#include "match/audio_functions.hpp"

#include "match/ball_journey.hpp"

namespace bingo {

void AudioFunctions::CallBall() {
    play(numberNarrative.at(static_cast<std::size_t>(currentBallNumber() - 1)));
}

}  // namespace bingo
