/*
 * Runs the clock to the next match and opens the match screen when it ends. Each frame lowers the
 * remaining time, then takes a new value from the server's clock and the first listed match if the
 * side tab has just put its rows on show. Above eleven seconds the frame time drives the clock;
 * below that, for a match not yet running and without Cloud_Version, the timeline events do.
 * Leaving needs two ready flags, of which handOver raises only the second.
 */
#include "lobby/countdown.hpp"

#include "feed/error_overlay.hpp"
#include "feed/match_feed.hpp"
#include "feed/navigation.hpp"
#include "lobby/lobby_audio.hpp"
#include "lobby/lobby_feed.hpp"
#include "lobby/schedule_text.hpp"
#include "lobby/side_tab.hpp"
#include "replays/super_announcement.hpp"
#include "stage/stage.hpp"

namespace bingo {
namespace {

constexpr double lastSecond = 1;

bool matchIsRunning() {
    return DownloadLobbyData::Instance->hasPartida == lobbyState::running;
}

// A super draw leaves through its banner, so the match feed must not lead anywhere else.
void switchToSuperDraw() {
    DetectSuperSorteio& detector = *DetectSuperSorteio::Instance;
    if (detector.oneTimeCheck == DetectSuperSorteio::switchedOver) return;
    // Set before the test for a super draw, so the question is settled once, whatever the answer.
    detector.oneTimeCheck = DetectSuperSorteio::switchedOver;
    if (detector.hasSuper != 1) return;
    LoadingData::Instance->enabled = false;
    detector.super_Sorteio_Text->active = false;
    detector.super_Sorteio_TextPortrait->bringToFront();
    detector.super_Sorteio_TextPortrait->get<Animator>()->setInteger(anim::NextAnim, anim::bannerFalls);
}

}  // namespace

void Timer_Controller::onFrame(double frameTime) {
    if (Start_Counting_Down) countDown(frameTime);
    if (LateralTab_DataManipulation::Instance->startShowing == LateralTab_DataManipulation::rowsOnShow) recompute();
}

void Timer_Controller::countDown(double frameTime) {
    double& remaining = Tempo_Restante_ProximaPartida;
    if (Cloud_Version && remaining <= finalSeconds) remaining -= frameTime;

    if (remaining > finalSeconds) {
        remaining -= frameTime;
        Countdown_Timer->text = countdownText(remaining);
    } else if (!matchIsRunning()) {
        remaining > lastSecond ? showFinalSeconds() : handOver();
    } else if (remaining > lastSecond) {
        remaining -= frameTime;
    } else {
        ErrorScreen_Controller::Instance->ErrorScreen_Situation_3();
    }
}

void Timer_Controller::showFinalSeconds() {
    switchToSuperDraw();
    Countdown_Timer->object().bringToFront();
    Countdown_Timer->text = secondsText(Tempo_Restante_ProximaPartida);
}

void Timer_Controller::handOver() {
    Countdown_Timer->text.clear();
    Countdown_Timer->object().get<Animator>()->enabled = false;
    LOBBY_ONLY_Entrar_Na_Partida_2 = true;
    // Start_Counting_Down stays set, so handOver comes round again on each frame and waits here
    // until the first flag is up.
    if (!CarregandoScenePartida::Instance->LOBBY_ONLY_Entrar_Na_Partida_1) return;
    switch (ResgateDeCenaAtual::Instance->actualScene) {
        case Scene_Lobby: return stage().openScreen(Scene_Partida);
        case Scene_LobbyLight: return stage().openScreen(Scene_PartidaLight);
        case Scene_Video: return stage().openScreen(Scene_VideoLight);
        default: return;
    }
}

void Timer_Controller::recompute() {
    LateralTab_DataManipulation& tab = *LateralTab_DataManipulation::Instance;
    const auto now = readServerClock(Dia_Hora_Agora);
    // startShowing is left as it is, so the next frame tries again.
    if (!now) return;
    if (DownloadLobbyData::Instance->hasPartida == lobbyState::scheduled) {
        const ProximasPartidas_List& next = tab.listaProximasPartidas.front();
        const auto remaining = secondsUntil(*now, next.data, next.hora);
        if (!remaining) return;
        Start_Counting_Down = true;
        Tempo_Restante_ProximaPartida = *remaining;
    }
    // Without a scheduled match the clock keeps its value, but the rows still count as taken, or
    // this would run on every frame.
    tab.startShowing = LateralTab_DataManipulation::countdownTaken;
}

void Final_Countdown::SubtractCountdown() {
    Timer_Controller& timer = *Timer_Controller::Instance;
    // If the frames stop lowering the clock at 10.98, ten of these events leave 0.98. That is no
    // longer above lastSecond, so the next countDown hands over.
    timer.Tempo_Restante_ProximaPartida -= 1;
    timer.Countdown_Timer->text = secondsText(timer.Tempo_Restante_ProximaPartida);
}

void Final_Countdown::PlayCountdownAudio() {
    Lobby_Audio_Controller::Instance->Final_Countdown_SoundEffect();
}

}  // namespace bingo
