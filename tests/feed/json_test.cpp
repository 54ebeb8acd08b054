/*
 * Checks how loosely typed JSON is read: each getter converts what it can and otherwise returns an
 * empty value. It also covers the layout of a card, the length limit on texts, and several
 * documents that are open at once.
 */
#include "feed/json.hpp"

#include <gmock/gmock.h>

namespace bingo {
namespace {

TEST(Json, ReadsAScalarAsWhateverKindIsAskedFor) {
    struct Case {
        std::string json;
        std::optional<std::string> text;
        int integer;
        std::int64_t centavos;
        bool flag;
    };
    // 1.005 must give 101 centavos: as a double, 1.005 × 100 falls just below 100.5 and would
    // round to 100. The text "true" sets the flag but is no number, while a bare true counts as 1.
    // 4294967297 is too large for the integer, yet its centavos fit into 64 bits.
    const std::vector<Case> cases{
        {"4821", "4821", 4821, 482100, true},
        {R"("4821")", "4821", 4821, 482100, true},
        {"1234567.89", "1234567.89", 1234567, 123456789, true},
        {"1.005", "1.005", 1, 101, true},
        {R"("12.50")", "12.50", 12, 1250, true},
        {"true", "true", 1, 0, true},
        {R"("true")", "true", 0, 0, true},
        {"false", "false", 0, 0, false},
        {R"("")", "", 0, 0, false},
        {"null", std::nullopt, 0, 0, false},
        {"[1]", std::nullopt, 0, 0, false},
        // Too large for an integer: none may wrap round to a plausible one.
        {"4294967297", "4294967297", 0, 429496729700, false},
        {"18446744073709551615", "18446744073709551615", 0, 0, false},
        {"-1e300", "-1e+300", 0, 0, false},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.json);
        // The upper-case KEY comes first, so a lookup that ignored case would find the 9.
        const JsonDocument document(R"({"KEY":9,"key":)" + expected.json + "}");
        const JsonValue value = document.root()["key"];
        EXPECT_EQ(value.optionalText(), expected.text);
        EXPECT_EQ(value.integer(), expected.integer);
        EXPECT_EQ(value.money().centavos, expected.centavos);
        EXPECT_EQ(value.flag(), expected.flag);
    }
}

// The letter gives the column and the digit the row, five cells to a row: n2 lands at 5 + 2 = 7
// and o3 at 10 + 4 = 14. Absent cells stay 0, and names such as o4, B1 or b1x are ignored.
TEST(Json, LaysACardOutRowByRow) {
    const JsonDocument document(
        R"({"b1":1,"b2":2,"b3":3,"i1":20,"n2":"41","g3":60,"o1":88,"o3":90,"o4":5,"B1":5,"b1x":5,"b":5,
            "i1_flag":1,"b2_flag":"1","o3_flag":2,"o3_flags":5})");
    const CardCells card = document.root().card();
    EXPECT_THAT(card.numbers, testing::ElementsAre(1, 20, 0, 0, 88, 2, 0, 41, 0, 0, 3, 0, 0, 60, 90));
    EXPECT_THAT(card.flags, testing::ElementsAre(0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2));
}

TEST(Json, CutsAnAbsurdTextBetweenTwoLetters) {
    // After the one-byte Z, every two-byte é starts at an odd offset. The limit therefore falls
    // inside a letter, and the text must end one byte earlier.
    std::string name = "Z";
    for (int letter = 0; letter < 5000; ++letter) name += "é";
    const JsonDocument document("[\"" + name + "\"]");
    EXPECT_EQ(document.root().elements(1).at(0).text(), name.substr(0, JsonValue::longestText - 1));
}

TEST(Json, DocumentsThatAreOpenTogetherDoNotDisturbEachOther) {
    // This document is gone after its statement; the next three stay open together and are read
    // only once all are parsed.
    EXPECT_EQ(JsonDocument(R"({"name":"gone"})").root()["name"].text(), "gone");
    const JsonDocument first(R"({"name":"first"})");
    const JsonDocument second(R"({"name":"second"})");
    const JsonDocument large(R"({"name":"large"})" + std::string(2'000'000, ' '));
    EXPECT_EQ(first.root()["name"].text(), "first");
    EXPECT_EQ(second.root()["name"].text(), "second");
    EXPECT_EQ(large.root()["name"].text(), "large");
}

TEST(Json, SkipsAByteOrderMark) {
    EXPECT_EQ(JsonDocument("\xEF\xBB\xBF{\"a\":1}").root()["a"].integer(), 1);
}

}  // namespace
}  // namespace bingo
