/*
 * Sorts the winning cards of the last match into one list per prize tier and sets off the
 * animations that page through them. A load stores the sources and requests a rebuild, which
 * onFrame carries out before it turns the lines, so they do not start on old lists. The sources
 * stay untouched, as every rebuild starts from them.
 */
#include "lobby/winners.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "stage/strings.hpp"

namespace bingo {
namespace {

// The member pointer picks the tier, so one function serves all three. A card that won several
// tiers lands in several lists.
std::vector<WinnersData> winnersOf(const std::vector<WinnerSource>& sources, std::string WinnerSource::*tier) {
    std::vector<WinnersData> winners;
    for (const WinnerSource& card : sources) {
        const std::string& prize = card.*tier;
        // Prizes arrive as texts, and both spellings of zero mean that the card did not win this
        // tier. Cards without a bar name are left out as well.
        if (prize == "0" || prize == "0,00" || card.pdvBarName.empty()) continue;
        WinnersData winner{card.dataPartida, card.pdvBarName, card.cartelaID, prize, {}, card.flags};
        std::ranges::transform(card.numbers, winner.numbers.begin(), [](int number) { return std::to_string(number); });
        winners.push_back(std::move(winner));
    }
    return winners;
}

}  // namespace

void HistoryFlux::onFrame(double frameTime) {
    refreshHistoryDataActualTime -= frameTime;
    if (rearangePrizeLists == requested) rebuild();
    // The timer keeps falling while there are no sources, so the lines can turn in the same frame
    // in which the first ones are rebuilt.
    if (sources.empty() || refreshHistoryDataActualTime > 0) return;
    turnLines();
    refreshHistoryDataActualTime = refreshHistoryDataTotalTime;
}

void HistoryFlux::rebuild() {
    quadraWinnersData = winnersOf(sources, &WinnerSource::premio_quadra);
    quinaWinnersData = winnersOf(sources, &WinnerSource::premio_quina);
    cartelaWinnersData = winnersOf(sources, &WinnerSource::premio_cartela);
    // The lists are empty by now, but the request stays open, so the next frame tries again until
    // there are sources. It also keeps front() from an empty list.
    if (sources.empty()) return;

    history_ID->text = historyHeader(sorteio_Word, sources.front().dataPartida);
    for (WinnerLine* line : {&quadra, &quina, &cartela}) {
        if (line->winnerLineAnim) line->winnerLineAnim->enabled = true;
    }
    rearangePrizeLists = rebuilt;
}

void HistoryFlux::turnLines() {
    for (WinnerLine* line : {&quadra, &quina, &cartela}) {
        if (!line->winnerLineAnim) continue;
        line->winnerLineAnim->setInteger(anim::NextAnim, anim::nextWinner);
        line->cartelaAnimator->setInteger(anim::NextAnim, anim::nextWinner);
    }
}

// Gathers the digits of the three parts between the dashes. "123-05/03/2020-20:30:00" gives 123,
// 05032020 and 203000, shown as the draw word followed by "123 - 05/03 - 20:30". If the date or
// time has fewer than four digits, the id alone is returned.
std::string historyHeader(std::string_view drawWord, std::string_view source) {
    std::array<std::string, 3> digits;
    std::size_t part = 0;
    for (const char character : source) {
        if (character == '-') ++part;
        // Digits after a third dash are dropped, which keeps the index within the array.
        if (isDigit(character) && part < digits.size()) digits[part] += character;
    }
    const auto& [id, date, time] = digits;
    if (date.size() < 4 || time.size() < 4) return id;
    return fmt::format("{}{} - {}/{} - {}:{}", drawWord, id, date.substr(0, 2), date.substr(2, 2), time.substr(0, 2),
                       time.substr(2, 2));
}

}  // namespace bingo
