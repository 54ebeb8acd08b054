/*
 * Reads whole numbers and decimal amounts from text, and writes amounts with a comma for decimals
 * and dots between thousands. Amounts are handled as integer centavos throughout, so no binary
 * fraction can distort them. The parsers cut a view down piece by piece, then insist that only
 * digits remain.
 */
#include "feed/numbers.hpp"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "stage/strings.hpp"

namespace bingo {
namespace {

constexpr std::string_view blanks = " \t\n\v\f\r";
// With the two decimals that makes fifteen digits, which a JSON number still carries exactly.
constexpr std::int64_t centavosLimit = 1'000'000'000'000'000;

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    // Without this return, substr would throw on a text of blanks.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Removes a leading sign, and says whether it was a minus.
bool takeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    // Only one sign goes: "--5" leaves "-5", which the digit check then refuses.
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

// Removes and returns what follows the first of `marks`, which goes too.
std::optional<std::string_view> takeAfter(std::string_view& text, std::string_view marks) {
    const std::size_t position = text.find_first_of(marks);
    if (position == std::string_view::npos) return std::nullopt;
    const std::string_view rest = text.substr(position + 1);
    text = text.substr(0, position);
    return rest;
}

// The number made of the first `count` digits, filled up with zeros and rounded by the digit that follows.
std::optional<std::int64_t> leadingDigits(std::string_view digits, std::int64_t count) {
    const auto digitAt = [&](std::int64_t index) {
        // Positions outside the text count as zero, including the negative ones that a large
        // negative exponent produces.
        return index >= 0 && index < std::ssize(digits) ? digits[static_cast<std::size_t>(index)] - '0' : 0;
    };
    std::int64_t value = 0;
    for (std::int64_t index = 0; index < count; ++index) {
        value = value * 10 + digitAt(index);
        // Checking at each step keeps the product far below the 64-bit limit.
        if (value >= centavosLimit) return std::nullopt;
        // Once the digits are used up a zero stays zero; without this, "0e2000000000" would loop
        // two billion times.
        if (value == 0 && index >= std::ssize(digits)) break;
    }
    return value + (digitAt(count) >= 5 ? 1 : 0);
}

}  // namespace

bool isDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, isDigit);
}

std::optional<int> wholeNumber(std::string_view text) {
    text = trimmed(text);
    std::string_view digits = text;
    // from_chars accepts a minus but no plus, so only the plus is dropped from the text it reads.
    // A value beyond int gives nothing.
    if (!takeSign(digits)) text = digits;
    int value = 0;
    if (!isDigits(digits) || std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

// "12.345" splits into "12" and "345"; the first 2 + 0 + 2 digits of "12345" give 1234, and the 5
// after them rounds that to 1235 centavos. "1.5e3" takes six digits of "15", which makes 150000.
// The sign is applied last, so halves round away from zero.
std::optional<Money> Money::fromDecimal(std::string_view text) {
    text = trimmed(text);
    const bool negative = takeSign(text);
    const std::optional<int> exponent = wholeNumber(takeAfter(text, "eE").value_or("0"));
    const std::string_view fraction = takeAfter(text, ".").value_or("");
    const std::string digits = std::string(text).append(fraction);
    if (!exponent || !isDigits(digits)) return std::nullopt;

    const std::optional<std::int64_t> size = leadingDigits(digits, std::ssize(text) + *exponent + 2);
    if (!size) return std::nullopt;
    return Money{negative ? -*size : *size};
}

std::string moneyText(Money amount) {
    const auto bits = static_cast<std::uint64_t>(amount.centavos);
    // Negating as unsigned also works for the lowest 64-bit value, whose positive counterpart does
    // not fit the signed type.
    const std::uint64_t size = amount.centavos < 0 ? 0 - bits : bits;
    std::string units = std::to_string(size / 100);
    // Works from the right, so earlier dots do not shift later positions: "1234567" becomes
    // "1234.567", then "1.234.567".
    for (std::size_t group = units.size(); group > 3; group -= 3) units.insert(group - 3, 1, '.');
    return fmt::format("{}{},{:02}", amount.centavos < 0 ? "-" : "", units, size % 100);
}

}  // namespace bingo
