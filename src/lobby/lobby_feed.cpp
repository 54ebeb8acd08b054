/*
 * Drives the lobby's downloads from the frame loop. Each frame first starts the retries that are
 * due, then compares the time left with timeToRefreshJson_Limit: at or above it the regular
 * refresh runs, below it the steps of the last seconds. Full loads and refreshes share one ticket
 * count, and takesReply() decides whether a reply reaches the ProcessJson methods. The last
 * seconds go in order: early request for the match document, hidden countdown text, then closing
 * curtains and countdown once the match data is ready.
 */
#include "lobby/lobby_feed.hpp"

#include "feed/error_overlay.hpp"
#include "feed/match_feed.hpp"
#include "lobby/countdown.hpp"
#include "lobby/curtains.hpp"
#include "lobby/side_tab.hpp"
#include "stage/download.hpp"
#include "stage/stage.hpp"

namespace bingo {
namespace {

// The remaining times between which the match document is asked for early.
constexpr double earlyDownloadFrom = 12;
constexpr double earlyDownloadUntil = 9;

bool lobbyHasShown() {
    return LateralTab_DataManipulation::Instance->startShowing != LateralTab_DataManipulation::nothingShown;
}

}  // namespace

void DownloadLobbyData::onStart() {
    TV_TRUE_CEL_FALSE = isTelevision(stage().settings());
    serverPath = stage().settings().text("SVCODE");
    barID = stage().settings().integer("SVBD");
    hasPartida = lobbyState::noData;
    // The download comes last because address() reads the fields set above.
    start(getData());
}

void DownloadLobbyData::onFrame(double frameTime) {
    if (retryIsDue(fullLoadRetry, frameTime)) start(getData());
    if (retryIsDue(refreshRetry, frameTime)) start(getData_Update());
    // Until a countdown is taken the time left is 0, so a positive limit leads to
    // runLastSeconds(). That does nothing yet: 0 is outside the early window, and inFinalSeconds()
    // needs a started countdown.
    if (Timer_Controller::Instance->Tempo_Restante_ProximaPartida >= timeToRefreshJson_Limit) {
        refreshInTime(frameTime);
    } else {
        runLastSeconds();
    }
}

void DownloadLobbyData::raiseSecondReadyFlag() {
    Timer_Controller::Instance->LOBBY_ONLY_Entrar_Na_Partida_2 = true;
}

Task DownloadLobbyData::getData() {
    const int ticket = ++ticketsGiven_;
    const auto url = address();
    const HttpReply reply = co_await Download(stage(), url);
    if (!reply.failed()) {
        if (takesReply(ticket)) ProcessJson_LobbyData(reply.body);
    } else if (!hasDecided() && !lobbyHasShown()) {
        ErrorScreen_Controller::Instance->ErrorScreen_Situation_2(
            "Error al acceder al servidor.\nIntentando otra vez...");
    }
}

Task DownloadLobbyData::getData_Update() {
    // The destructor lowers the count on every way out, the early co_return included. A count left
    // above zero would hold back all later refreshes.
    const InFlight refreshing(refreshesInFlight_);
    const int ticket = ++ticketsGiven_;
    const auto url = address();
    const HttpReply reply = co_await Download(stage(), url);
    if (reply.failed() || !takesReply(ticket)) co_return;
    ProcessJson_LobbyData_Update(reply.body);
    ErrorScreen_Controller::Instance->endOfflineState();
}

std::optional<std::string> DownloadLobbyData::address() const {
    return serverAddress(hosts, dataHost(TV_TRUE_CEL_FALSE), serverPath, currentMatchPath(barID, versionSent));
}

bool DownloadLobbyData::hasDecided() const {
    return runningMatchAnnounced_ || Timer_Controller::Instance->inFinalSeconds();
}

bool DownloadLobbyData::takesReply(int ticket) {
    // A reply may take up to half a minute, so an older one can land after the decision or after a newer reply.
    if (hasDecided() || ticket < newestTicketRead_) return false;
    // Tickets follow the order in which downloads start, not the order in which they land. If 5
    // lands before 4, this becomes 5 and the reply to 4 is refused.
    newestTicketRead_ = ticket;
    return true;
}

bool DownloadLobbyData::retryIsDue(Retry& retry, double frameTime) {
    if (!retry.can_Call_Json_Again) return false;
    retry.timer_Call_Json_Again -= frameTime;
    knob_Feedback->color = retry.knobColor_LobbyError;
    if (retry.timer_Call_Json_Again > 0) return false;
    knob_Feedback->color = retry.knobColor_LobbyTrying;
    // The wait is set for the next time and the retry disarmed, so one request for a retry starts
    // one download.
    retry.timer_Call_Json_Again = retry.callJsonAgain_DefinedTime;
    retry.can_Call_Json_Again = false;
    return true;
}

void DownloadLobbyData::refreshInTime(double frameTime) {
    // A refresh that overtook the first full load could stop it or silence its failure, and the curtains would stay
    // shut.
    if (!lobbyHasShown()) return;
    timeToRefreshJson -= frameTime;
    // The next refresh waits for the last one to answer or fail.
    if (timeToRefreshJson > 0 || refreshesInFlight_ > 0) return;
    start(getData_Update());
    // Only a started refresh resets the wait. If it runs out while another is in flight, it goes
    // on below zero, and the next refresh starts on the first frame after that one ends.
    timeToRefreshJson = timeToRefreshJson_Total;
}

void DownloadLobbyData::runLastSeconds() {
    Timer_Controller& timer = *Timer_Controller::Instance;
    LoadingData& matchFeed = *LoadingData::Instance;
    const double remaining = timer.Tempo_Restante_ProximaPartida;
    // The request goes out on the first frame at 12 seconds or less. A lobby that opens with 8
    // seconds left makes no early request.
    if (!callPartidaJson_OnlyOneTime && remaining <= earlyDownloadFrom && remaining >= earlyDownloadUntil) {
        start(matchFeed.getData());
        callPartidaJson_OnlyOneTime = true;
    }
    if (!timer.inFinalSeconds()) return;

    if (timerTransparencyFix == untouched) {
        timer.Countdown_Timer->enabled = false;
        timerTransparencyFix = hidden;
        // This runs once, as timerTransparencyFix has just left untouched. The tasks it stops are
        // those this component started, which include an early match download still under way.
        if (!matchFeed.can_Call_Json_Again) stopAllTasks();
        matchFeed.can_Call_Json_Again = true;
    }
    // Until the match data is ready the countdown text stays hidden; for a match already running,
    // this code does not bring it back.
    if (hasPartida == lobbyState::scheduled && matchFeed.LOBBY_ONLY_Entrar_Na_Partida_3 && !countdownStartFlag) {
        startClosingCountdown();
    }
}

void DownloadLobbyData::startClosingCountdown() {
    Label& text = *Timer_Controller::Instance->Countdown_Timer;
    text.enabled = true;
    timerTransparencyFix = shownAgain;
    AbrirCortinas::Instance->FecharCortinasLobby();
    text.object().get<Animator>()->setInteger(anim::NextAnim, anim::closingCountdown);
    countdownStartFlag = true;
}

}  // namespace bingo
