/*
 * Shows error messages over the current screen and decides when to load the scene again or retry a
 * download. The Situation methods set texts, flags and timers, and onFrame acts on them in later
 * frames. It also watches the colour of the feed's knob in the waiting room and the state of the
 * network.
 */
#include "feed/error_overlay.hpp"

#include "feed/match_feed.hpp"
#include "feed/navigation.hpp"
#include "stage/stage.hpp"

namespace bingo {
namespace {

constexpr double failedDownloadWait = 3;
// A break in a watched colour starts its countdown again, unless that has hardly begun.
constexpr double knobWatchRestartsBelow = 40;

void reload() {
    ResgateDeCenaAtual::Instance->ResetTheScene();
}

// True from the frame after the one that used the time up.
bool runsOut(double& timeLeft, double frameTime) {
    // With 3 seconds left and frames of 1 second, three calls give false and the fourth gives
    // true.
    if (timeLeft <= 0) return true;
    timeLeft -= frameTime;
    return false;
}

// Reloads once the knob has kept the watched colour for the whole countdown. Yellow and red have
// countdowns of their own, and time counts towards one only while its colour shows.
void watchKnob(Color watched, double& countdown, double frameTime) {
    if (LoadingData::Instance->knob_Feedback->color == watched) {
        countdown -= frameTime;
        if (countdown < 0) reload();
    } else if (countdown < knobWatchRestartsBelow) {
        countdown = ErrorScreen_Controller::knobWatchTime;
    }
}

}  // namespace

void ErrorScreen_Controller::onFrame(double frameTime) {
    if (Situation_Replay_Flag && runsOut(Situation_Replay_Timeout, frameTime)) {
        enabled = false;
        reload();
    }
    if (isWaitingRoom(ResgateDeCenaAtual::Instance->actualScene)) {
        watchKnob(verifyColor_Yellow, colorCountdown_Yellow, frameTime);
        watchKnob(verifyColor_Red, colorCountdown_Red, frameTime);
    }
    // Comes before the reconnect step, so the wait starts in the same frame. A network that
    // returns does not clear the flag; endOfflineState does.
    if (!stage().services().device.networkReachable()) ErrorScreen_Situation_4();
    if (Situation_2_Flag && runsOut(Situation_2_Timeout, frameTime)) reload();
    if (Situation_4_Flag) reconnect(frameTime);
}

// This timer counts up to its limit, unlike the others, and returns to 0 at each attempt, so
// attempts stay a full interval apart.
void ErrorScreen_Controller::reconnect(double frameTime) {
    if (Situation_4_Timeout < Situation_4_TimeToTryReconnection) {
        Situation_4_Timeout += frameTime;
        return;
    }
    Situation_4_Timeout = 0;
    // The overlay owns these downloads, so they outlast a stop of the lobby's or the feed's tasks.
    const int screen = ResgateDeCenaAtual::Instance->actualScene;
    if (isLobby(screen)) start(LoadingData::Instance->lobby->getData());
    if (isWaitingRoom(screen)) start(LoadingData::Instance->getData());
}

void ErrorScreen_Controller::show(std::string message) {
    ErrorScreen_Situation_5(std::move(message));
    errorScreen->enabled = true;
}

void ErrorScreen_Controller::ErrorScreen_Situation_1() {
    show("Partida em Andamento.\nEntrando...");
}

void ErrorScreen_Controller::ErrorScreen_Situation_2(std::string SituationalErrorMessage) {
    show(std::move(SituationalErrorMessage));
    Situation_2_Flag = true;
    Situation_2_Timeout = failedDownloadWait;
}

// Reloads at once, whereas situation 2 leaves its message up for a wait first.
void ErrorScreen_Controller::ErrorScreen_Situation_3() {
    show("Erro ao acessar o Servidor.\nTentando novamente...");
    reload();
}

// Called in every frame without a network, so it must leave the timer alone: a reset here would
// keep reconnect from ever reaching its limit.
void ErrorScreen_Controller::ErrorScreen_Situation_4() {
    Situation_4_Flag = true;
    WiFi_Off_Icon->enabled = true;
}

// Changes the text without opening the error screen; show does both.
void ErrorScreen_Controller::ErrorScreen_Situation_5(std::string SituationalErrorMessage) {
    errorMessage->text = std::move(SituationalErrorMessage);
}

void ErrorScreen_Controller::ErrorScreen_Situation_Replay() {
    show("O sorteio não existe, não foi realizado ou foi realizado a mais de três dias.");
    Situation_Replay_Flag = true;
}

void ErrorScreen_Controller::endOfflineState() {
    Situation_4_Flag = false;
    // Without this, the next outage would start with part of its wait already used.
    Situation_4_Timeout = 0;
    WiFi_Off_Icon->enabled = false;
}

}  // namespace bingo
