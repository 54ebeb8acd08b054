/*
 * Reads a card's flags row by row, where 0 marks a number still missing. Rows lie one after
 * another in the cells, so a row and the whole card go through the same scan, differing only in
 * start and length.
 */
#include "match/missing_numbers.hpp"

#include <algorithm>

namespace bingo {
namespace {

constexpr std::array<std::string_view, cardRows> rowLabels{"SU", "CE", "IN"};

std::vector<int> missingAmong(const CardCells& card, std::size_t first, std::size_t count) {
    std::vector<int> missing;
    for (std::size_t cell = first; cell < first + count; ++cell) {
        if (card.flags[cell] == 0) missing.push_back(card.numbers[cell]);
    }
    return missing;
}

int marksInRow(const CardCells& card, std::size_t row) {
    const int* first = &card.flags[row * cardColumns];
    return static_cast<int>(std::count(first, first + cardColumns, 1));
}

}  // namespace

BestRow bestRow(const CardCells& card) {
    std::size_t best = 0;
    for (std::size_t row = 1; row < cardRows; ++row) {
        // Rows with 3, 4 and 4 marks give the centre row, as the last does not exceed it.
        if (marksInRow(card, row) > marksInRow(card, best)) best = row;
    }
    return {rowLabels[best], marksInRow(card, best), missingAmong(card, best * cardColumns, cardColumns)};
}

std::vector<int> missingNumbers(const CardCells& card) {
    return missingAmong(card, 0, cardCells);
}

bool isRowLabel(std::string_view text) {
    return std::ranges::find(rowLabels, text) != rowLabels.end();
}

}  // namespace bingo
