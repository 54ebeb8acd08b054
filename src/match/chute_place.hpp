// A ball's time on display and its place in the chute. Its timeline calls the operations.
#pragma once

#include "feed/anim.hpp"
#include "stage/component.hpp"

namespace bingo {

namespace anim {
inline constexpr int ballMovesOn = 1;
// The ball's slot of the chute, 0 once it has been pushed out.
inline constexpr const char* CanaletaPosition = "CanaletaPosition";
}  // namespace anim

class PosicaoNaFila : public Component {
public:
    void onFrame(double frameTime) override;

    // Starts the display timer.
    void SetarExibicao() { emExibicao = true; }
    // Takes the next free slot.
    void IrParaCanaleta();
    // Asks for the next ball, once.
    void ChamarProximaBola();
    void SubtrairPosicaoNaFila() { --posicao; }
    void DestroyBall();

    // This ball's share of a shift of the chute.
    void moveDownOneSlot();

    // Seconds of display left.
    double tempoDeExibicao = 0;
    bool emExibicao = false;
    int posicao = 0;
    bool naoChamarNovamente = false;

private:
    void showPosition() const;
};

}  // namespace bingo
