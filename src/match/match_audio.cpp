/*
 * Speaks the newest ball's number, shifted by one to index the clips.
 */
#include "match/match_audio.hpp"

#include "match/draw_state.hpp"

namespace bingo {

void AudioFunctions::CallBall() {
    play(numberNarrative.at(static_cast<std::size_t>(currentBallNumber() - 1)));
}

}  // namespace bingo
