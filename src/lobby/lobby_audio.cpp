/*
 * Plays the spoken announcements by the time left on the Timer_Controller, checked on each frame,
 * and the beeps on call.
 */
#include "lobby/lobby_audio.hpp"

#include "lobby/countdown.hpp"

namespace bingo {
namespace {

struct Window {
    double above;
    double upTo;
};

constexpr Window twoMinutes{110, 121};
constexpr Window oneMinute{50, 60};
constexpr Window donationsClose{20, 30};

}  // namespace

void Lobby_Audio_Controller::onFrame(double /*frameTime*/) {
    const double remaining = Timer_Controller::Instance->Tempo_Restante_ProximaPartida;
    const auto announce = [&](Window window, const Clip& clip, bool& played) {
        // The lower bound is excluded and the upper one included. A lobby that opens with 55
        // seconds left skips the first announcement, plays the second at once and the third at 30.
        // The clock's initial 0 lies below every window.
        if (played || remaining <= window.above || remaining > window.upTo) return;
        cameraAudioSource->playOneShot(clip);
        played = true;
    };
    announce(twoMinutes, Faltam_2_Minutos, faltam2MinutosFlag);
    announce(oneMinute, Falta_1_Minuto, faltam1MinutoFlag);
    announce(donationsClose, Doacoes_Encerradas, doacoesEncerradasFlag);
}

void Lobby_Audio_Controller::Final_Countdown_SoundEffect() {
    if (playAudioCountdownFix > 0) {
        cameraAudioSource->playOneShot(Countdown);
        --playAudioCountdownFix;
        return;
    }
    // With the default of ten beeps, the eleventh call is the first to get here.
    Timer_Controller::Instance->Countdown_Timer->color = transparent;
    Timer_Controller::Instance->countdownCircle->color = transparent;
}

}  // namespace bingo
