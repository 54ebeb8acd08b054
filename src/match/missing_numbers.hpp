// What a card still lacks, worked out from its marks.
#pragma once

#include <string_view>
#include <vector>

#include "feed/match_records.hpp"

namespace bingo {

struct BestRow {
    // "SU", "CE" or "IN": top, centre or bottom.
    std::string_view label;
    int marked = 0;
    std::vector<int> missing;
};

// The row with the most marks; a tie goes to the upper one.
BestRow bestRow(const CardCells& card);
// Of the whole card, row by row.
std::vector<int> missingNumbers(const CardCells& card);
bool isRowLabel(std::string_view text);

}  // namespace bingo
