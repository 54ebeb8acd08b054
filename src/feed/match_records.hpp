// The records of a match, under the names that they have on the wire. Keys that nothing reads are left out.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "feed/numbers.hpp"

namespace bingo {

inline constexpr int ballCount = 90;
inline constexpr int cardColumns = 5;
inline constexpr int cardRows = 3;
inline constexpr int cardCells = cardColumns * cardRows;
// The card rows that the ranking store holds for each ball.
inline constexpr int rankingRows = 20;

// A card's cells row by row: b1 i1 n1 g1 o1, b2 i2 n2 g2 o2, b3 i3 n3 g3 o3.
struct CardCells {
    std::array<int, cardCells> numbers{};
    // The `_flag` keys: exactly 1 is drawn, exactly 0 is missing, anything else is neither.
    std::array<int, cardCells> flags{};

    bool operator==(const CardCells&) const = default;
};

// One card row of a ranking. A row that no card fills is blank.
struct dadosRankingList {
    std::string id_cartela;
    CardCells cells;
    // Not empty when the card won on this ball.
    std::string premio;
    std::string nome_pdv;

    bool operator==(const dadosRankingList&) const = default;
};

// One step of the draw.
struct ball0xList {
    // 0 once the draw is over.
    int bola_corrente = 0;
    // In the server's order, leading card first.
    std::array<dadosRankingList, rankingRows> cartelas_rank{};

    bool operator==(const ball0xList&) const = default;
};

// The ranking store. It is too large for the stack of a task; share it or pass it by reference.
struct rodadasList {
    // bola[0] is `bola_1`, the state after the first ball.
    std::array<ball0xList, ballCount> bola{};

    bool operator==(const rodadasList&) const = default;
};

// The match header.
struct partidaList {
    std::string id_partida;
    Money premio_quadra;
    Money premio_quina;
    Money premio_cartela;
    Money valor_acumulado;
    std::string bola_acumulado;
    Money valor_dia;
    Money premio_quadra_distribuido;
    Money premio_quina_distribuido;
    Money premio_cartela_distribuido;
    int total_cartelas = 0;
    int total_bolas_jogo = 0;
    std::string tipo_partida;
};

// The `tipo_partida` of a super draw.
inline constexpr std::string_view superDrawType = "SUPER SORTEIO";

// The prize-table texts of one match. Amounts carry no money symbol.
struct valoresDasTabelas {
    std::string idDoSorteio;
    std::string valorDaQuadra;
    std::string valorDaQuina;
    std::string valorDoKeno;
    std::string valorDoAcumulado;
    std::string numeroDasBolasAcumuladas;
    std::string valorDoDia;

    bool operator==(const valoresDasTabelas&) const = default;
};

}  // namespace bingo
