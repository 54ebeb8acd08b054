/*
 * Checks how decimal text becomes money or a whole number, and which texts are refused. Amounts go
 * through Money::fromDecimal and back out through moneyText, so one expected string covers
 * parsing, rounding and the Brazilian separators together.
 */
#include "feed/numbers.hpp"

#include <limits>
#include <map>

#include <gtest/gtest.h>

namespace bingo {
namespace {

TEST(Money, IsExactToTheCentavo) {
    // Halves round away from zero: 1.005 gives 1,01 and -123456.785 gives -123.456,79. A binary
    // double holds 1.005 slightly low and would give 1,00. An amount that rounds to nothing loses
    // its minus sign.
    const std::map<std::string, std::string> cases{
        {"0", "0,00"},
        {"0.07", "0,07"},
        {"999.99", "999,99"},
        {"1500", "1.500,00"},
        {" +1234.5 ", "1.234,50"},
        {"123456.78", "123.456,78"},
        {"1234567.89", "1.234.567,89"},
        {"9999999999999.99", "9.999.999.999.999,99"},
        {"1.005", "1,01"},
        {"1.00499", "1,00"},
        {"999.995", "1.000,00"},
        {"-123456.785", "-123.456,79"},
        {"-0.001", "0,00"},
        {"1.25e3", "1.250,00"},
        {"5E-3", "0,01"},
        {"7e-2000000000", "0,00"},
        {"0e2000000000", "0,00"},
    };
    for (const auto& [decimal, shown] : cases) EXPECT_EQ(moneyText(Money::fromDecimal(decimal).value()), shown);
}

TEST(Money, RefusesWhatIsNoAmount) {
    // The upper limit lies between 9999999999999.99, accepted above, and 10000000000000. The last
    // two exponents reach or pass the largest int.
    for (const char* text : {"", ".", "-", "1,50", "1.2.3", "R$ 5", "1e", "--1", "nan", "10000000000000", "1e300",
                             "1e2147483647", "1e99999999999"}) {
        EXPECT_FALSE(Money::fromDecimal(text)) << text;
    }
}

TEST(WholeNumber, TakesASignAndBlanksAndNothingElse) {
    EXPECT_EQ(wholeNumber("007"), 7);
    EXPECT_EQ(wholeNumber(" +40\t"), 40);
    EXPECT_EQ(wholeNumber("-2147483648"), std::numeric_limits<int>::min());
    for (const char* text : {"", " ", "+", "7a", "4 0", "+-1", "- 1", "1.0", "0x10", "2147483648"}) {
        EXPECT_FALSE(wholeNumber(text)) << text;
    }
}

}  // namespace
}  // namespace bingo
