// The voice and the beeps of the countdown.
#pragma once

#include "stage/media.hpp"

namespace bingo {

// Each announcement plays at most once in a screen, and only while the remaining time is inside its window.
class Lobby_Audio_Controller : public Component {
public:
    static inline Ref<Lobby_Audio_Controller> Instance;

    void onFrame(double frameTime) override;

    // A beep; once they are used up, it hides the countdown instead.
    void Final_Countdown_SoundEffect();

    Ref<AudioSource> cameraAudioSource;
    Clip Faltam_2_Minutos;
    bool faltam2MinutosFlag = false;
    Clip Falta_1_Minuto;
    bool faltam1MinutoFlag = false;
    Clip Doacoes_Encerradas;
    bool doacoesEncerradasFlag = false;
    Clip Countdown;
    // The beeps that are left.
    int playAudioCountdownFix = 10;
};

}  // namespace bingo
