// The four kinds of television that the benchmarks measure, and the table in which they print them.
#pragma once

#include <array>
#include <string_view>

#include <fmt/core.h>

#include "rig/rig.hpp"

namespace bingo::bench {

struct Television {
    const char* name;
    rig::Layout layout;
    bool light;
};

// The order fixes the columns: results are stored and printed by the same index.
inline constexpr std::array televisions{
    Television{"cloud", rig::Layout::cloud, false}, Television{"classic", rig::Layout::classic, false},
    Television{"cloud light", rig::Layout::cloud, true}, Television{"classic light", rig::Layout::classic, true}};

// The widths of 48, 15 for each television and 20 must match those in printRow, or the columns no
// longer line up.
inline void printHeading(std::string_view title) {
    fmt::print("\n{:<48}", title);
    for (const Television& television : televisions) fmt::print("{:>15}", television.name);
    fmt::print("{:>20}\n", "aim (full, light)");
}

// The pointer to member lets one function print any double of either benchmark's Result. `aim` is
// only printed beside the figures, not compared with them.
template <class Result>
void printRow(std::string_view what, const std::array<Result, televisions.size()>& results, double Result::*figure,
              int decimals, std::string_view aim) {
    fmt::print("{:<48}", what);
    // The inner braces take the precision from `decimals`.
    for (const Result& result : results) fmt::print("{:>15.{}f}", result.*figure, decimals);
    fmt::print("{:>20}\n", aim);
}

}  // namespace bingo::bench
