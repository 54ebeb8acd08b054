// Every sound of the match screen. The others decide when; one-shots overlap freely.
#pragma once

#include <array>

#include "feed/match_records.hpp"
#include "stage/media.hpp"

namespace bingo {

class AudioFunctions : public Component {
public:
    static inline Ref<AudioFunctions> Instance;

    // Speaks the number of the current ball.
    void CallBall();
    void PlayOneShotAudio_BallAppears() { play(ballAppear_Clip); }
    void PlayOneShotAudio_BirdHouse() { play(birdHouse_Clip); }
    void PlayOneShotAudio_Drums() { play(drums_Clip); }
    void PlayOneShotAudio_Surprise() { play(surprise_Clip); }
    void PlayOneShotAudio_Prize_Quadra() { play(prizeQuadra_Clip); }
    void PlayOneShotAudio_Prize_Quina() { play(prizeQuina_Clip); }
    void PlayOneShotAudio_Prize_Cartela() { play(prizeCartela_Clip); }
    void PlayOneShotAudio_Prize_Acumulado() { play(prizeAcumulado_Clip); }
    void PlayOneShotAudio_HeartBeat() { play(heartBeat_Clip); }

    Ref<AudioSource> cameraSource;
    Clip ballAppear_Clip;
    Clip birdHouse_Clip;
    Clip prizeQuadra_Clip;
    Clip prizeQuina_Clip;
    Clip prizeCartela_Clip;
    Clip prizeAcumulado_Clip;
    Clip heartBeat_Clip;
    Clip drums_Clip;
    Clip surprise_Clip;
    // Entry n - 1 speaks the number n.
    std::array<Clip, ballCount> numberNarrative;

private:
    void play(const Clip& clip) const { cameraSource->playOneShot(clip); }
};

}  // namespace bingo
