// The two tables of the cloud layout: the last match's winners and the next match.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "stage/widgets.hpp"

namespace bingo {

class Cloud_WinnersLinesTable : public Component {
public:
    static inline Ref<Cloud_WinnersLinesTable> Instance;

    // Writes a line for each tier that a card won, as far as the lines go, and switches the other lines off.
    void ActivateWinnersLines();

    // 0: a full card reads "KENO"; 1: "ACUMULADO"; otherwise it gets only its id.
    int hasAcumulado = 0;
    // The first three children of each carry the labels: card id, tier with venue, prize.
    std::vector<Ref<Object>> Winner_Line;
    // How many of them the Kuadra, Kina and full-card winners were last given.
    std::array<std::size_t, 3> linesByTier{};
};

class Cloud_ProximaPartidaTable : public Component {
public:
    static inline Ref<Cloud_ProximaPartidaTable> Instance;

    // Writes the very next match.
    void Cloud_UpdateInformation_ProximaPartida();

    // The draw number for a match that comes without one.
    std::string Proxima_Partida_ID;
    Ref<Label> ProximoSorteio_ID;
    Ref<Label> Doacao_Info;
    Ref<Label> Kuadra_Valor_Premio;
    Ref<Label> Kina_Valor_Premio;
    Ref<Label> Keno_Valor_Premio;
};

}  // namespace bingo
