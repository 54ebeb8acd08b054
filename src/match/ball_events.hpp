// The events of a ball's timeline, which keep the rest of the screen in step with the ball on show.
#pragma once

#include "feed/anim.hpp"
#include "stage/color.hpp"
#include "stage/component.hpp"

namespace bingo {

namespace anim {
inline constexpr int ballIsFinal = 50;
// Above 0 the ball stays in its hold.
inline constexpr const char* NaoTemPrize = "NaoTemPrize";
}  // namespace anim

class AtualizandoNaBolinha : public Component {
public:
    // Hold events are counted while the prize window is up.
    static constexpr int holdsToRelease = 7;
    static constexpr int holdsToCurtains = 9;
    // A final ball that nobody won opens no window, and still has to end the match.
    static constexpr int idleHoldsToCurtains = 3;

    // Calls the number, and brings the board, the ranking and the missing numbers up to this ball.
    void MarcandoNumeroJogado();
    void DetectandoBolinhaFinal();
    // The hold, fired again and again while the ball waits.
    void Bloqueio_Premiacao();
    // Opens the prize window if the ball has winners.
    void RealizandoPremiacao();
    void Desbloqueio_Premiacao();
    void FinalBall_Particles();
    void FixBallClone();

    void PlayOneShotAudio_BallAppear_InBall();
    void PlayOneShotAudio_BirdHouse_InBall();
    void PlayOneShotAudio_FinalBallDrums();
    void PlayOneShotAudio_FinalBallSurprise();

    int liberandoBolinhaEm = 0;
    bool finalBall = false;
    // What the final ball returns to after its colour cycle.
    Color ballColor = white;

private:
    void release();

    int idleHolds_ = 0;
};

}  // namespace bingo
