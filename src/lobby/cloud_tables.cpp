/*
 * Fills the two tables of the cloud layout from lists that other components hold. The winners'
 * table first shares its lines out among the tiers, then writes the Kuadra, Kina and full-card
 * winners from the top down through one running index. The next-match table copies the front entry
 * of the side tab's list into its labels.
 */
#include "lobby/cloud_tables.hpp"

#include <algorithm>
#include <numeric>
#include <span>

#include <fmt/core.h>

#include "lobby/side_tab.hpp"
#include "lobby/winners.hpp"

namespace bingo {

void Cloud_WinnersLinesTable::ActivateWinnersLines() {
    for (const Ref<Object>& line : Winner_Line) line->active = false;

    const HistoryFlux& history = *HistoryFlux::Instance;
    linesByTier = {history.quadraWinnersData.size(), history.quinaWinnersData.size(),
                   history.cartelaWinnersData.size()};
    // The longest tier gives way, so that a crowd of Kuadra winners cannot push the Keno winner off the table.
    while (std::reduce(linesByTier.begin(), linesByTier.end()) > Winner_Line.size()) {
        // On a tie the first of the equal tiers gives way, so Kuadra before Kina. With ten lines
        // and 12, 1 and 1 winners, Kuadra drops from 12 to 8.
        --*std::ranges::max_element(linesByTier);
    }

    std::size_t written = 0;
    const auto write = [&](const std::vector<WinnersData>& winners, std::size_t count, std::string_view tier) {
        for (const WinnersData& winner : std::span(winners).first(count)) {
            Object& line = *Winner_Line[written++];
            line.active = true;
            line.childAt(0).get<Label>()->text = winner.cartelaID;
            // The other two labels then keep the text they had.
            if (tier.empty()) continue;
            line.childAt(1).get<Label>()->text = fmt::format("{} ({})", tier, winner.barNamePDV);
            line.childAt(2).get<Label>()->text = winner.premioValue;
        }
    };
    write(history.quadraWinnersData, linesByTier[0], "KUADRA");
    write(history.quinaWinnersData, linesByTier[1], "KINA");
    write(history.cartelaWinnersData, linesByTier[2],
          hasAcumulado == 0   ? "KENO"
          : hasAcumulado == 1 ? "ACUMULADO"
                              : "");
}

void Cloud_ProximaPartidaTable::Cloud_UpdateInformation_ProximaPartida() {
    // The list must hold at least one match by now, since front() on an empty one is undefined.
    const ProximasPartidas_List& next = LateralTab_DataManipulation::Instance->listaProximasPartidas.front();
    ProximoSorteio_ID->text = "SORTEIO: " + (next.id.empty() ? Proxima_Partida_ID : next.id);
    Doacao_Info->text = next.donation;
    Kuadra_Valor_Premio->text = next.kuadra;
    Kina_Valor_Premio->text = next.kina;
    Keno_Valor_Premio->text = next.keno;
}

}  // namespace bingo
