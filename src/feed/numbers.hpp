// Whole numbers and exact amounts of money, from text and back to text.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bingo {

// A decimal 32-bit integer, with an optional sign and blanks around it. Nothing for any other text.
std::optional<int> wholeNumber(std::string_view text);

// One or more of 0 to 9, and nothing else.
bool isDigits(std::string_view text);

struct Money {
    std::int64_t centavos = 0;

    // From "1234.5" or "-1.2e3"; half a centavo rounds away from zero. Nothing for any other text, or for an amount
    // with more than thirteen digits before the point.
    static std::optional<Money> fromDecimal(std::string_view text);

    auto operator<=>(const Money&) const = default;
};

// "1.234,50", without a money symbol.
std::string moneyText(Money amount);

}  // namespace bingo
