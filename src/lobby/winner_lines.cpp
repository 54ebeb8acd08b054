/*
 * Puts winners on the three lines of the lobby, one for each prize tier. The animation events call
 * these methods: a change event writes the next winner of the tier's list in HistoryFlux, and a
 * reset event returns the animator to rest. Each line keeps its own position, so the tiers advance
 * independently.
 */
#include "lobby/winner_lines.hpp"

#include <fmt/core.h>

#include "lobby/winners.hpp"

namespace bingo {
namespace {

constexpr Color drawn = rgb(0x00FF00);

// With no winners, the line keeps its texts and its position, and the remainder below is never
// taken by zero.
void showNext(WinnerLine& line, const std::vector<WinnersData>& winners, std::string_view tier) {
    if (winners.empty()) return;
    // A later document may have brought a shorter list.
    const std::size_t index = line.actualInformation % winners.size();
    const WinnersData& winner = winners[index];
    const std::string card = fmt::format("{} - {}", winner.cartelaID, winner.barNamePDV);
    line.premioValue->text = fmt::format("{} - ${}", tier, winner.premioValue);
    line.winnerLineText->text = fmt::format("[{}] {}", tier, card);
    line.barPDV_Card->text = card;
    for (std::size_t cell = 0; cell < winner.numbers.size(); ++cell) {
        line.numbers[cell]->text = winner.numbers[cell];
        line.flags[cell]->color = winner.flags[cell] == "1" ? drawn : white;
    }
    line.actualInformation = (index + 1) % winners.size();
}

void rest(const WinnerLine& line) {
    line.winnerLineAnim->setInteger(anim::NextAnim, anim::atRest);
}

HistoryFlux& history() {
    return *HistoryFlux::Instance;
}

}  // namespace

void UpdateQuadraLine::ChangeQuadraLineInfo() {
    showNext(history().quadra, history().quadraWinnersData, "Kuadra");
}

void UpdateQuadraLine::ResetQuadraAnimation() {
    rest(history().quadra);
}

void UpdateQuinaLine::ChangeQuinaLineInfo() {
    showNext(history().quina, history().quinaWinnersData, "Kina");
}

void UpdateQuinaLine::ResetQuinaAnimation() {
    rest(history().quina);
}

void UpdateCartelaLine::ChangeCartelaLineInfo() {
    // Only the wording depends on acumulado; the winners come from the same list either way.
    showNext(history().cartela, history().cartelaWinnersData, acumulado == 1 ? "Acum." : "Keno");
}

void UpdateCartelaLine::ResetCartelaAnimation() {
    rest(history().cartela);
}

}  // namespace bingo
