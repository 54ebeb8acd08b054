/*
 * Reads the parts of a match document into records. readHeader yields the amounts and counts, from
 * which tableTexts makes display texts, while readDraw goes through the balls in order and fills
 * one step of the store for each, with its ranking rows. Reading stops at the first broken step
 * and leaves the earlier ones filled, so a store is of use only when the result is complete.
 */
#include "intake/match_reading.hpp"

#include <algorithm>

namespace bingo {
namespace {

// One pass over the members: a row has 37 of them, and a document up to 1,800 rows.
void readRow(const JsonValue& source, dadosRankingList& row) {
    source.forEachMember([&](std::string_view key, const JsonValue& value) {
        if (key == "id_cartela") row.id_cartela = value.text();
        if (key == "premio") row.premio = value.text();
        if (key == "nome_pdv") row.nome_pdv = value.text();
    });
    row.cells = source.card();
}

bool readRows(const JsonValue& ranking, int rows, ball0xList& step) {
    if (!ranking.isList()) return false;
    auto row = step.cartelas_rank.begin();
    // Clamped before the cast, because a negative count would turn into a huge unsigned one. A
    // list shorter than the limit is accepted, and the remaining rows stay blank.
    for (const JsonValue& source : ranking.elements(static_cast<std::size_t>(std::clamp(rows, 0, rankingRows)))) {
        if (!source.isRecord()) return false;
        readRow(source, *row++);
    }
    return true;
}

}  // namespace

std::optional<partidaList> readHeader(const JsonValue& partida) {
    std::optional<std::string> id = partida["id_partida"].optionalText();
    std::string accumulatedLimit = partida["bola_acumulado"].text();
    // The limit is only tested as a number here; the record keeps the text as it came, including
    // any blanks around it.
    if (!id || !wholeNumber(accumulatedLimit)) return std::nullopt;
    return partidaList{
        .id_partida = std::move(*id),
        .premio_quadra = partida["premio_quadra"].money(),
        .premio_quina = partida["premio_quina"].money(),
        .premio_cartela = partida["premio_cartela"].money(),
        .valor_acumulado = partida["valor_acumulado"].money(),
        .bola_acumulado = std::move(accumulatedLimit),
        .valor_dia = partida["valor_dia"].money(),
        .premio_quadra_distribuido = partida["premio_quadra_distribuido"].money(),
        .premio_quina_distribuido = partida["premio_quina_distribuido"].money(),
        .premio_cartela_distribuido = partida["premio_cartela_distribuido"].money(),
        .total_cartelas = partida["total_cartelas"].integer(),
        .total_bolas_jogo = partida["total_bolas_jogo"].integer(),
        .tipo_partida = partida["tipo_partida"].text(),
    };
}

valoresDasTabelas tableTexts(const partidaList& header) {
    return {
        .idDoSorteio = header.id_partida,
        .valorDaQuadra = moneyText(header.premio_quadra),
        .valorDaQuina = moneyText(header.premio_quina),
        .valorDoKeno = moneyText(header.premio_cartela),
        .valorDoAcumulado = moneyText(header.valor_acumulado),
        .numeroDasBolasAcumuladas = header.bola_acumulado,
        .valorDoDia = moneyText(header.valor_dia),
    };
}

std::optional<int> timeOfDay(std::string_view serverTime) {
    constexpr std::array<std::size_t, 3> pairs{11, 14, 17};
    // The last pair starts at 17, so at least 19 characters are needed. In a shorter text substr
    // could cut a pair short, or throw when the position lies past the end.
    if (serverTime.size() < pairs.back() + 2) return std::nullopt;
    int total = 0;
    for (const std::size_t position : pairs) {
        const std::optional<int> pair = wholeNumber(serverTime.substr(position, 2));
        if (!pair) return std::nullopt;
        // For "21:04:09" the total goes 21, then 21 * 60 + 4 = 1264, then 1264 * 60 + 9 = 75849.
        total = total * 60 + *pair;
    }
    return total;
}

DrawReading readDraw(const JsonValue& cartelas, int balls, int rows, rodadasList& store) {
    // A count that makes no sense sets no limit.
    const int steps = balls < 0 ? ballCount : std::min(balls, ballCount);
    // The keys count from 1 and the store from 0, so "bola_1" fills bola.at(0). With no balls the
    // loop does not run and the draw counts as complete.
    for (int ordinal = 1; ordinal <= steps; ++ordinal) {
        const JsonValue source = cartelas["bola_" + std::to_string(ordinal)];
        ball0xList& step = store.bola.at(static_cast<std::size_t>(ordinal - 1));
        step.bola_corrente = source["bola_corrente"].integer();
        // The match screen has neither a ball, nor a place on the board, nor a voice for any other number.
        if (!source.isRecord() || step.bola_corrente < 0 || step.bola_corrente > ballCount) return DrawReading::broken;
        if (!readRows(source["cartelas_rank"], rows, step)) {
            // Both results are failures; the first step has its own so that the caller can log it.
            return ordinal == 1 ? DrawReading::firstRowsMissing : DrawReading::broken;
        }
    }
    return DrawReading::complete;
}

}  // namespace bingo
