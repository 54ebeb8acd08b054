// The current-match document as the lobby reads it, under its names on the wire. Keys that nothing reads are left out.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "feed/match_records.hpp"

namespace bingo {

// A scheduled match.
struct proximaPartidaDataList {
    // "1" is scheduled, "false" is not.
    std::optional<std::string> status;
    std::string id_partida;
    std::string data_partida;
    std::string hora_partida;
    Money premio_quadra;
    Money premio_quina;
    Money premio_cartela;
    Money valor_dia;
    std::string tipo_partida;
};

// A featured match.
struct partidaDestaque1DataList {
    // "1" is present.
    std::string status;
    std::string data_partida;
    std::string hora_partida;
    Money premio_cartela;
    Money valor_antecipado;
    Money valor_dia;
};

// The match that the server is running; 0 for none.
struct partidaLink {
    int id_partida = 0;
};

// A card that won in the last match, with 0 for each tier that it did not win.
struct ultimaPartidaDataList {
    // Match id, date and time, with a "-" between them.
    std::string data_partida;
    std::string pdv;
    std::string id_cartela;
    Money premio_quadra;
    Money premio_quina;
    Money premio_cartela;
    // The keys b1 to o3 and b1_flag to o3_flag, row by row.
    std::array<int, cardCells> numbers{};
    std::array<std::string, cardCells> flags{};
};

struct lobbyDadosList {
    std::vector<ultimaPartidaDataList> ganhadores_ultima_partida;
    // `proxima_partida`, then `proxima_partida_2` to `proxima_partida_5`.
    std::array<std::optional<proximaPartidaDataList>, 5> proxima_partida;
    // `partida_destaque_1` and `partida_destaque_2`. A third is never shown.
    std::array<std::optional<partidaDestaque1DataList>, 2> partida_destaque;
    std::optional<partidaLink> partida;

    // Each stamp changes whenever its file does.
    bool existe_imagem = false;
    std::string ultima_atualizacao;
    bool existe_imagem_2 = false;
    std::string ultima_atualizacao_2;
    bool existe_video = false;
    std::string ultima_atualizacao_video;
};

struct JsonDataLobbyClass {
    // The server's clock, as "YYYY-MM-DD HH:MM:SS".
    std::string hora_atual_nuvem;
    // In practice there is one entry.
    std::vector<std::optional<lobbyDadosList>> dados;
};

// A text that is no JSON gives an empty document.
JsonDataLobbyClass readLobbyDocument(std::string_view text);

}  // namespace bingo
