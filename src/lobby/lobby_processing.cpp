// The half of the lobby feed that turns a document into the state of the lobby's components.
#include "feed/error_overlay.hpp"
#include "feed/match_feed.hpp"
#include "lobby/countdown.hpp"
#include "lobby/curtains.hpp"
#include "lobby/featured_matches.hpp"
#include "lobby/lobby_feed.hpp"
#include "lobby/media_stamps.hpp"
#include "lobby/schedule_text.hpp"
#include "lobby/side_tab.hpp"
#include "lobby/winners.hpp"
#include "replays/super_announcement.hpp"

namespace bingo {
namespace {

// Remaining times, in seconds, that stand for a state.
constexpr double whileMatchRuns = 20;
// In seconds, a little over three years: far enough off that a countdown set to it cannot reach
// zero in use.
constexpr double withoutMatch = 1e8;
constexpr double noMoreRefreshes = 999;

// Gates both kinds of load before anything is written. A document without entries, which is also
// what a text that is no JSON turns into, fails here, as does a clock that cannot be read. The
// clock already held then stays.
bool takeClock(const JsonDataLobbyClass& document) {
    if (document.dados.empty() || !readServerClock(document.hora_atual_nuvem)) return false;
    Timer_Controller::Instance->Dia_Hora_Agora = document.hora_atual_nuvem;
    return true;
}

// Reads slot 0, the very next match. If that slot is empty, the type already held stays and the
// caller gets false.
bool takeMatchType(const lobbyDadosList& entry) {
    const auto& next = entry.proxima_partida.front();
    if (next) DetectSuperSorteio::Instance->partida_Definida_Como = next->tipo_partida;
    return next.has_value();
}

// The date and time are copied at full length here; FormattingAllData cuts them later. The
// donation text comes from valor_dia.
ProximasPartidas_List sideTabRow(const proximaPartidaDataList& match, const std::string& symbol) {
    return {.data = match.data_partida,
            .hora = match.hora_partida,
            .kuadra = symbol + moneyText(match.premio_quadra),
            .kina = symbol + moneyText(match.premio_quina),
            .keno = symbol + moneyText(match.premio_cartela),
            .donation = symbol + moneyText(match.valor_dia),
            .id = match.id_partida};
}

// Adds to the list and does not clear it, so that a caller can gather the cards of several
// entries. The prizes become texts here, and winnersOf later tells a tier that was not won by
// comparing those texts with "0" and "0,00".
void appendWinners(const lobbyDadosList& entry, std::vector<WinnerSource>& sources) {
    for (const ultimaPartidaDataList& card : entry.ganhadores_ultima_partida) {
        sources.push_back({card.data_partida, card.pdv, card.id_cartela, moneyText(card.premio_quadra),
                           moneyText(card.premio_quina), moneyText(card.premio_cartela), card.numbers, card.flags});
    }
}

}  // namespace

// The full load and the refresh have a retry each, so a failure asks again for the same kind of
// document. Whatever was applied before the failure stays in place.
void DownloadLobbyData::ProcessJson_LobbyData(std::string_view text) {
    if (!loadInFull(readLobbyDocument(text))) armRetry(fullLoadRetry);
}

void DownloadLobbyData::ProcessJson_LobbyData_Update(std::string_view text) {
    if (!refresh(readLobbyDocument(text))) armRetry(refreshRetry);
}

// Stops the running tasks before it raises the flag, so that none of them goes on beside the
// retry.
void DownloadLobbyData::armRetry(Retry& retry) {
    stopAllTasks();
    retry.can_Call_Json_Again = true;
}

// Applies the entries in order and gives up at the first one that lacks a required part. The media
// come first, so they are taken even when the match data of the same entry then fail. readLinks
// has to run before readState, which needs the match id that it stores.
bool DownloadLobbyData::loadInFull(const JsonDataLobbyClass& document) {
    if (!takeClock(document)) return false;
    std::vector<WinnerSource> winners;
    for (const auto& entry : document.dados) {
        if (!entry) return false;
        takeMedia(stage(), *entry);
        if (!readLinks(*entry) || !takeMatchType(*entry) || !readState(*entry)) return false;

        // A running match ends the load at once: later entries are not read, and the winners,
        // featured matches and side tab stay as they were.
        if (hasPartida == lobbyState::running) {
            announceRunningMatch();
            timeToRefreshJson = noMoreRefreshes;
            // Has to follow announceRunningMatch, whose stopAllTasks would otherwise end this task
            // too.
            start(LoadingData::Instance->getData());
            return true;
        }
        if (hasPartida == lobbyState::notRegistered) {
            showMatches(false);
        } else if (!writeNextMatches(*entry)) {
            return false;
        }
        // The list grows over the entries: with 3 winners in the first and 2 in the second, the
        // history is handed 3 and then 5.
        appendWinners(*entry, winners);
        HistoryFlux::Instance->sources = winners;
        // HistoryFlux sees this request on its next frame and rebuilds its three lists from the
        // sources set above.
        HistoryFlux::Instance->rearangePrizeLists = HistoryFlux::requested;
        writeFeatured(*entry);
        // Cuts the texts and sets the limit of the cycle before the first show is requested, as
        // the tab's next frame puts a row on screen straight away.
        LateralTab_DataManipulation::Instance->FormattingAllData();
        LateralTab_DataManipulation::Instance->startShowing = LateralTab_DataManipulation::firstShowRequested;
        knob_Feedback->color = knobColor_LobbyCompleted;
        // A reconnection can still bring a document while the curtains are closing for the match.
        if (!countdownStartFlag) AbrirCortinas::Instance->AbrirCortinasLobby();
    }
    return true;
}

// The lighter counterpart of loadInFull: it renews the clock, the states, the next matches and the
// featured ones, but touches neither the media nor the winners.
bool DownloadLobbyData::refresh(const JsonDataLobbyClass& document) {
    if (!takeClock(document)) return false;
    for (const auto& entry : document.dados) {
        if (!entry || !readLinks(*entry)) return false;
        // The match type may change only until something has been detected; from then on the type
        // already held is kept.
        const bool typeIsOpen = DetectSuperSorteio::Instance->oneTimeCheck == DetectSuperSorteio::nothingDetected;
        if (typeIsOpen && !takeMatchType(*entry)) return false;
        // This does not end the refresh. readState leaves hasPartida untouched when it fails, so
        // the entry is handled under the state held before, with a retry armed.
        if (!readState(*entry)) armRetry(refreshRetry);

        if (hasPartida == lobbyState::running) {
            // When this countdown ends the screen reloads, and the full load then enters the match. A later entry
            // must not undo that.
            announceRunningMatch();
            // Sets the 20 seconds that announceRunningMatch has just stored running.
            Timer_Controller::Instance->Start_Counting_Down = true;
        } else if (hasPartida == lobbyState::notRegistered) {
            showMatches(false);
        } else {
            if (!writeNextMatches(*entry)) return false;
            writeFeatured(*entry);
            restartSideTab();
        }
        knob_Feedback->color = knobColor_LobbyCompleted;
        if (runningMatchAnnounced_) break;
    }
    return true;
}

// Stores the id of the running match and the statuses of the featured ones. The values are written
// as they are read, so a missing second featured match gives false with the id and the first
// status already replaced.
bool DownloadLobbyData::readLinks(const lobbyDadosList& entry) {
    if (!entry.partida) return false;
    hasPartida_ID = entry.partida->id_partida;
    for (std::size_t slot = 0; slot < entry.partida_destaque.size(); ++slot) {
        const auto& match = entry.partida_destaque[slot];
        if (!match) return false;
        hasPartidaDestaque[slot] = match->status;
    }
    return true;
}

// Works out the state from the status of the next match and the id that readLinks stored. "1"
// means scheduled. With "false" the id decides: 0 gives notRegistered and 57 gives running. A
// negative id, or another status, leaves the text as it came, and the callers then treat it like
// neither of those two.
bool DownloadLobbyData::readState(const lobbyDadosList& entry) {
    const auto& next = entry.proxima_partida.front();
    if (!next || !next->status) return false;
    hasPartida = *next->status;
    if (hasPartida == "1") {
        hasPartida = lobbyState::scheduled;
    } else if (hasPartida == "false" && hasPartida_ID >= 0) {
        hasPartida = hasPartida_ID == 0 ? lobbyState::notRegistered : lobbyState::running;
    }
    return true;
}

void DownloadLobbyData::announceRunningMatch() {
    ErrorScreen_Controller::Instance->ErrorScreen_Situation_1();
    Timer_Controller::Instance->Tempo_Restante_ProximaPartida = whileMatchRuns;
    enabled = false;
    // Nothing that was asked before may now say otherwise.
    runningMatchAnnounced_ = true;
    // This also drops a retry task that was under way, so no further document can replace the
    // announcement.
    stopAllTasks();
}

// Switches the side tab and the counter text together. Without matches it also stops the
// countdown, clears its text and moves the remaining time far away, so that an old value cannot
// run out.
void DownloadLobbyData::showMatches(bool any) {
    Match_Counter->text = any ? "" : "Sem Partidas";
    lateralTab_Lights->enabled = any;
    lateralTab_Texts->active = any;
    if (any) return;
    Timer_Controller& timer = *Timer_Controller::Instance;
    timer.Tempo_Restante_ProximaPartida = withoutMatch;
    timer.Start_Counting_Down = false;
    timer.Countdown_Timer->text.clear();
}

// Fills the side tab's rows. hasPartida_Further is one shorter than the rows: its element row - 1
// holds the status of proxima_partida[row]. False means that a needed match or status was missing;
// rows written before that remain.
bool DownloadLobbyData::writeNextMatches(const lobbyDadosList& entry) {
    LateralTab_DataManipulation& tab = *LateralTab_DataManipulation::Instance;
    const auto writeRow = [&](std::size_t row) {
        const auto& match = entry.proxima_partida[row];
        if (match) tab.listaProximasPartidas[row] = sideTabRow(*match, moneySymbol);
        return match.has_value();
    };

    if (hasPartida == lobbyState::scheduled) {
        showMatches(true);
        // With Not_Download_NextMatches set, the statuses of the further matches stay as they
        // were, and the lines below go by those.
        for (std::size_t row = 1; row < LateralTab_DataManipulation::rows && !Not_Download_NextMatches; ++row) {
            const auto& match = entry.proxima_partida[row];
            if (!match || !match->status) return false;
            hasPartida_Further[row - 1] = *match->status;
        }
        if (!writeRow(0)) return false;
    }
    // The second match decides for all the later ones: unless its status is "1", rows 1 to 4 are
    // left alone. With "1", "false", "1", "1" the rows 1, 3 and 4 are written.
    if (hasPartida_Further.front() != "1") return true;
    for (std::size_t row = 1; row < LateralTab_DataManipulation::rows; ++row) {
        if (hasPartida_Further[row - 1] == "1" && !writeRow(row)) return false;
    }
    // FormattingAllData sets the limit only when it meets an empty row, so a full list has to get
    // its limit of 5 here.
    if (hasPartida_Further.back() == "1") tab.listPosition_Limit = LateralTab_DataManipulation::rows;
    return true;
}

// Copies the featured matches whose status is "1", each into the row of its own slot, and passes
// their number to the controller and to the animator.
void DownloadLobbyData::writeFeatured(const lobbyDadosList& entry) {
    PartidasDestaque_Controller& featured = *PartidasDestaque_Controller::Instance;
    int present = 0;
    for (std::size_t row = 0; row < entry.partida_destaque.size(); ++row) {
        const auto& match = entry.partida_destaque[row];
        if (!match || match->status != "1") continue;
        ++present;
        featured.Lista_Partidas_Destaque[row] = {match->data_partida, match->hora_partida,
                                                 moneyText(match->premio_cartela), moneyText(match->valor_dia),
                                                 moneyText(match->valor_antecipado)};
    }
    hasPartidaDestaque.back() = "false";
    featured.Qtd_Partidas_Destaque_Cadastradas = present;
    featured.Main_Tabela_Destaques->setInteger(anim::QtdDestaques, present);
    if (!featured.firstTimeDecision) featured.Definindo_Primeira_Tabela_Sprite();
}

// Starts the cycle again from the very next match. The texts are cut before row 0 is shown, and
// showing it already moves listPosition on to the following row. Setting the phase to rowsOnShow
// keeps onFrame from doing a first show on top of this one.
void DownloadLobbyData::restartSideTab() {
    LateralTab_DataManipulation& tab = *LateralTab_DataManipulation::Instance;
    tab.FormattingAllData();
    tab.startShowing = LateralTab_DataManipulation::rowsOnShow;
    tab.listPosition = 0;
    tab.ChangeLateralTabData();
    // Otherwise the very next match could be up for no more than an instant.
    tab.Timer_ChangeValues = tab.TimeTo_ChangeValues;
}

}  // namespace bingo
