/*
 * Turns the text of a lobby document into plain records, so that the code applying them needs no
 * JSON. readLobbyDocument takes the clock and walks the entries; readEntry builds each one with
 * the help of a reader per kind of record. Reading does not fail as a whole: a match, link or
 * entry that is no record becomes an empty optional, and the loaders decide whether they can do
 * without it. Sizes are capped while reading.
 */
#include "lobby/lobby_records.hpp"

#include <fmt/core.h>

#include "feed/json.hpp"

namespace bingo {
namespace {

// Far beyond any real document; they keep a broken one from filling the memory.
constexpr std::size_t mostEntries = 16;
// The limit for the winning cards of a single entry, not of the whole document.
constexpr std::size_t mostWinners = 2000;

// The status stays optional while the other fields are read as plain values, because readState and
// writeNextMatches must tell a missing status from one that says "false".
std::optional<proximaPartidaDataList> readNextMatch(const JsonValue& match) {
    if (!match.isRecord()) return std::nullopt;
    return proximaPartidaDataList{.status = match["status"].optionalText(),
                                  .id_partida = match["id_partida"].text(),
                                  .data_partida = match["data_partida"].text(),
                                  .hora_partida = match["hora_partida"].text(),
                                  .premio_quadra = match["premio_quadra"].money(),
                                  .premio_quina = match["premio_quina"].money(),
                                  .premio_cartela = match["premio_cartela"].money(),
                                  .valor_dia = match["valor_dia"].money(),
                                  .tipo_partida = match["tipo_partida"].text()};
}

std::optional<partidaDestaque1DataList> readFeatured(const JsonValue& match) {
    if (!match.isRecord()) return std::nullopt;
    return partidaDestaque1DataList{.status = match["status"].text(),
                                    .data_partida = match["data_partida"].text(),
                                    .hora_partida = match["hora_partida"].text(),
                                    .premio_cartela = match["premio_cartela"].money(),
                                    .valor_antecipado = match["valor_antecipado"].money(),
                                    .valor_dia = match["valor_dia"].money()};
}

// Reads one winning card. The numbers come from the shared card reader, and the flags are looked
// up here by key.
ultimaPartidaDataList readWinner(const JsonValue& card) {
    constexpr std::string_view columnLetters = "bingo";
    ultimaPartidaDataList winner{.data_partida = card["data_partida"].text(),
                                 .pdv = card["pdv"].text(),
                                 .id_cartela = card["id_cartela"].text(),
                                 .premio_quadra = card["premio_quadra"].money(),
                                 .premio_quina = card["premio_quina"].money(),
                                 .premio_cartela = card["premio_cartela"].money(),
                                 .numbers = card.card().numbers};
    // Cells run row by row, so the remainder gives the column letter and the quotient the row,
    // counted from 1. With five columns, cell 7 has remainder 2 and quotient 1, which makes the
    // key "n2_flag".
    for (std::size_t cell = 0; cell < winner.flags.size(); ++cell) {
        const std::string key = fmt::format("{}{}_flag", columnLetters[cell % cardColumns], cell / cardColumns + 1);
        winner.flags[cell] = card[key].text();
    }
    return winner;
}

// An entry that is a record is always returned, even with parts missing. Winners that are no
// records are skipped, whereas an unreadable match leaves its slot empty, so the other matches
// keep their positions.
std::optional<lobbyDadosList> readEntry(const JsonValue& value) {
    if (!value.isRecord()) return std::nullopt;
    lobbyDadosList entry;
    for (const JsonValue& card : value["ganhadores_ultima_partida"].elements(mostWinners)) {
        if (card.isRecord()) entry.ganhadores_ultima_partida.push_back(readWinner(card));
    }
    for (std::size_t slot = 0; slot < entry.proxima_partida.size(); ++slot) {
        // The first key has no number and the next one starts at 2: slot 1 reads
        // "proxima_partida_2" and slot 4 "proxima_partida_5".
        const std::string key = slot == 0 ? "proxima_partida" : fmt::format("proxima_partida_{}", slot + 1);
        entry.proxima_partida[slot] = readNextMatch(value[key]);
    }
    entry.partida_destaque = {readFeatured(value["partida_destaque_1"]), readFeatured(value["partida_destaque_2"])};
    // Without this record the link stays empty, which readLinks refuses. That keeps a missing link
    // apart from an id of 0, which means that no match is running.
    if (const JsonValue link = value["partida"]; link.isRecord()) entry.partida = {link["id_partida"].integer()};

    entry.existe_imagem = value["existe_imagem"].flag();
    entry.ultima_atualizacao = value["ultima_atualizacao"].text();
    entry.existe_imagem_2 = value["existe_imagem_2"].flag();
    entry.ultima_atualizacao_2 = value["ultima_atualizacao_2"].text();
    entry.existe_video = value["existe_video"].flag();
    entry.ultima_atualizacao_video = value["ultima_atualizacao_video"].text();
    return entry;
}

}  // namespace

JsonDataLobbyClass readLobbyDocument(std::string_view text) {
    const JsonDocument json(text);
    JsonDataLobbyClass document;
    document.hora_atual_nuvem = json.root()["hora_atual_nuvem"].text();
    // Broken entries are kept as empty optionals, so the loaders notice them and ask again instead
    // of passing over them.
    for (const JsonValue& entry : json.root()["dados"].elements(mostEntries))
        document.dados.push_back(readEntry(entry));
    return document;
}

}  // namespace bingo
