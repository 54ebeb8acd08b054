// The error overlay: tells the viewer what is wrong with the server or the network, and then reloads or reconnects.
#pragma once

#include <string>

#include "stage/animator.hpp"
#include "stage/widgets.hpp"

namespace bingo {

class ErrorScreen_Controller : public Component {
public:
    static constexpr double knobWatchTime = 41;

    static inline Ref<ErrorScreen_Controller> Instance;

    void onFrame(double frameTime) override;

    // The match is already running, and is about to be entered.
    void ErrorScreen_Situation_1();
    // A download failed: the screen reloads three seconds after the last such call.
    void ErrorScreen_Situation_2(std::string SituationalErrorMessage);
    // A running match was not entered in time: the screen reloads at once.
    void ErrorScreen_Situation_3();
    // There is no network: the icon shows and the reconnection attempts begin.
    void ErrorScreen_Situation_4();
    // Changes the message and nothing else.
    void ErrorScreen_Situation_5(std::string SituationalErrorMessage);
    // The replay did not arrive: the screen reloads after `Situation_Replay_Timeout`.
    void ErrorScreen_Situation_Replay();
    // For the lobby's refresh, whose success is the only way out of situation 4.
    void endOfflineState();

    // Enabling it shows the overlay, for the rest of the screen.
    Ref<Animator> errorScreen;
    Ref<Label> errorMessage;
    Ref<Image> WiFi_Off_Icon;

    // A waiting room reloads when the feed's status dot keeps one of these colours for too long.
    Color verifyColor_Yellow;
    double colorCountdown_Yellow = 0;
    Color verifyColor_Red;
    double colorCountdown_Red = 0;

    bool Situation_2_Flag = false;
    double Situation_2_Timeout = 0;
    bool Situation_4_Flag = false;
    // Counts up from the last attempt.
    double Situation_4_Timeout = 0;
    int Situation_4_TimeToTryReconnection = 0;
    bool Situation_Replay_Flag = false;
    double Situation_Replay_Timeout = 4;

private:
    void show(std::string message);
    void reconnect(double frameTime);
};

}  // namespace bingo
