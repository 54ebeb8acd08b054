// The time left until the next match, and the hand-over to its screen when that time is up.
#pragma once

#include <string>

#include "feed/anim.hpp"
#include "stage/widgets.hpp"

namespace bingo {

namespace anim {
inline constexpr int closingCountdown = 1;
}  // namespace anim

class Timer_Controller : public Component {
public:
    // From here down the seconds are shown alone.
    static constexpr double finalSeconds = 11;

    static inline Ref<Timer_Controller> Instance;

    void onFrame(double frameTime) override;
    // From here on the lobby hands over to the match, and only the match feed still asks the server.
    bool inFinalSeconds() const { return Start_Counting_Down && Tempo_Restante_ProximaPartida <= finalSeconds; }

    // The second ready flag: the countdown is over.
    bool LOBBY_ONLY_Entrar_Na_Partida_2 = false;
    // The final seconds fall with the clock. Otherwise they fall only through Final_Countdown::SubtractCountdown.
    bool Cloud_Version = false;
    bool Start_Counting_Down = false;
    // Its object also carries the closing-countdown animation.
    Ref<Label> Countdown_Timer;
    Ref<Image> countdownCircle;
    // The server's clock in the latest lobby document.
    std::string Dia_Hora_Agora;
    double Tempo_Restante_ProximaPartida = 0;

private:
    void countDown(double frameTime);
    void showFinalSeconds();
    void handOver();
    void recompute();
};

// The timeline events of the closing countdown.
class Final_Countdown : public Component {
public:
    void SubtractCountdown();
    void PlayCountdownAudio();
};

}  // namespace bingo
