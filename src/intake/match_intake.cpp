/*
 * Takes a match document into the feed in two stages. The time of day and the first entry with
 * cards are read into local values, and any failure on the way returns false. Only then does
 * storeMatch write the records, the static texts and the flags, and read adds the server's time
 * last.
 */
#include "intake/match_intake.hpp"

#include <algorithm>

#include "feed/lobby_state.hpp"
#include "feed/match_feed.hpp"
#include "feed/screen_numbers.hpp"
#include "feed/watchdog.hpp"
#include "intake/match_reading.hpp"
#include "stage/stage.hpp"

namespace bingo {
namespace {

// The server sends one.
constexpr std::size_t mostEntries = 1000;

// Only a lobby that knows of a match takes the server's time of day.
bool takesTimeOfDay(const LoadingData& feed) {
    // Tested first, so that feed.lobby is followed only on a lobby screen.
    if (!isLobby(feed.actualScene)) return false;
    const std::string_view state = feed.lobby->state();
    return state == lobbyState::running || state == lobbyState::scheduled;
}

// A waiting screen takes the smaller of the header's count and the feed's limit: 500 cards with a
// limit of 300 give 300. Other screens reuse the total that an earlier storeMatch left behind.
int rowsTaken(const LoadingData& feed, const partidaList& header) {
    if (!awaitsMatch(feed.actualScene)) return LoadingData::totalDeCartelas;
    return std::min(header.total_cartelas, feed.qtdCartelasInGame);
}

void storeMatch(LoadingData& feed, const partidaList& header, int rows, rodadasList&& draw) {
    feed.match_type = header.tipo_partida;
    feed.actual_b_Total = header.total_bolas_jogo;
    *feed.valoresTables = {tableTexts(header)};
    *feed.rodadaData = std::move(draw);

    LoadingData::valoresTablesReceiver = feed.valoresTables;
    LoadingData::rodadaDataReceiver = feed.rodadaData;
    LoadingData::quadra_PremioDistribuido = moneyText(header.premio_quadra_distribuido);
    LoadingData::quina_PremioDistribuido = moneyText(header.premio_quina_distribuido);
    LoadingData::cartela_PremioDistribuido = moneyText(header.premio_cartela_distribuido);
    LoadingData::totalDeCartelas = rows;

    LoadingData::preenchimentoEncerrado = true;
    feed.LOBBY_ONLY_Entrar_Na_Partida_3 = true;
    // The match has arrived, so the watchdog is switched off.
    if (isMatch(feed.actualScene) && ErrorDetection::Instance) ErrorDetection::Instance->enabled = false;
}

// The match of the first entry that has any cards.
bool readMatch(const JsonValue& dados, LoadingData& feed) {
    for (const JsonValue& entry : dados.elements(mostEntries)) {
        const std::optional<partidaList> header = readHeader(entry["partida"]);
        if (!header) return false;
        const int rows = rowsTaken(feed, *header);
        // An entry without cards is passed over, whereas a broken header ends the whole reading.
        if (rows <= 0) continue;

        // A fresh store, since readDraw expects a blank one and may leave it half filled when it
        // fails.
        const auto draw = std::make_unique<rodadasList>();
        const DrawReading reading = readDraw(entry["cartelas"], header->total_bolas_jogo, rows, *draw);
        if (reading == DrawReading::firstRowsMissing) {
            feed.stage().log("PROBLEMA AO BAIXAR DADOS DA PARTIDA! NULL REFERENCE!");
        }
        if (reading != DrawReading::complete) return false;
        storeMatch(feed, *header, rows, std::move(*draw));
        return true;
    }
    return false;
}

}  // namespace

bool MatchIntake::read(std::string_view document, LoadingData& feed) {
    const JsonDocument json(document);
    std::string serverTime = json.root()["hora_atual"].text();
    std::optional<int> time;
    if (takesTimeOfDay(feed)) {
        time = timeOfDay(serverTime);
        // Returns before readMatch, so an unreadable time leaves the feed as it was.
        if (!time) return false;
    }
    if (!readMatch(json.root()["dados"], feed)) return false;

    feed.horario_PartidaBegunAlready = std::move(serverTime);
    if (time) LoadingData::horarioAtualStatic = *time;
    return true;
}

}  // namespace bingo
