/*
 * Watches the two ways a hand-over can stall. With the match data ready it reloads the screen once
 * the patience has run out; while the match feed is still retrying it asks for the lobby document
 * at that same interval, and reloads only if the document calls the match off.
 */
#include "lobby/hand_over_watch.hpp"

#include "feed/match_feed.hpp"
#include "lobby/countdown.hpp"
#include "lobby/lobby_feed.hpp"
#include "lobby/lobby_records.hpp"
#include "lobby/schedule_text.hpp"
#include "stage/download.hpp"
#include "stage/stage.hpp"

namespace bingo {
namespace {

// A document that cannot be read says nothing either way.
bool callsMatchOff(const JsonDataLobbyClass& document, bool wasRunning) {
    const auto now = readServerClock(document.hora_atual_nuvem);
    if (!now || document.dados.empty() || !document.dados.back()) return false;
    const lobbyDadosList& entry = *document.dados.back();
    const auto& next = entry.proxima_partida.front();
    if (!next || !next->status || !entry.partida) return false;
    // A match that was running still stands only with the status "false" and a positive id.
    if (wasRunning) return next->status != "false" || entry.partida->id_partida <= 0;
    const auto remaining = secondsUntil(*now, next->data_partida.substr(0, 5), next->hora_partida);
    // A start put off by five minutes leaves about 300 seconds, well above 11, and calls the match
    // off. A time that cannot be read compares as not greater, so it does not.
    return next->status != "1" || remaining > Timer_Controller::finalSeconds;
}

}  // namespace

void HandOverWatch::onFrame(double frameTime) {
    const LoadingData& feed = *LoadingData::Instance;
    if (feed.LOBBY_ONLY_Entrar_Na_Partida_3) {
        waited_ += frameTime;
        if (waited_ > patience) stage().openScreen(stage().screen());
    } else if (feed.JSONError_ResetScene_Timeout > 0) {
        retried_ += frameTime;
        if (retried_ < patience) return;
        retried_ = 0;
        start(reloadIfCalledOff());
    }
}

Task HandOverWatch::reloadIfCalledOff() {
    const auto url = DownloadLobbyData::Instance->address();
    const HttpReply reply = co_await Download(stage(), url);
    // The match data may have arrived during the download, and then the hand-over can still come
    // by itself.
    if (reply.failed() || LoadingData::Instance->LOBBY_ONLY_Entrar_Na_Partida_3) co_return;
    const bool wasRunning = DownloadLobbyData::Instance->hasPartida == lobbyState::running;
    if (callsMatchOff(readLobbyDocument(reply.body), wasRunning)) stage().openScreen(stage().screen());
}

}  // namespace bingo
