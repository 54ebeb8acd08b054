#include "stage/text_layout.hpp"

#include <gtest/gtest.h>

namespace bingo {
namespace {

// Every character is half a size wide.
double measure(std::string_view line, double size) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so é is one.
    return size / 2 * static_cast<double>(std::ranges::count_if(line, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

TEST(TextLayout, MakesEveryTextFitItsBox) {
    struct Case {
        std::string text;
        Fit fit;
        Vec2 box;
        double size;
        std::vector<std::string> lines;
    };
    // At size 40 a character takes 20, so 180 holds nine. Twelve characters shrink to 30 to fit
    // 180; for 96 they would need 16, but shrinking ends at 24, where eight fit and the last is
    // the ellipsis.
    const std::vector<Case> cases{
        {"Bar do Zé", Fit::ellipsis, {180, 40}, 40, {"Bar do Zé"}},
        {"Cantina São João", Fit::ellipsis, {220, 40}, 40, {"Cantina Sã…"}},
        {"Cantina São João", Fit::ellipsis, {180, 40}, 40, {"Cantina…"}},
        {"Doação\n1,00", Fit::ellipsis, {200, 100}, 40, {"Doação", "1,00"}},
        {"1.234.567,89", Fit::shrink, {180, 40}, 30, {"1.234.567,89"}},
        {"1.234.567,89", Fit::shrink, {96, 40}, 24, {"1.234.5…"}},
        {"um dois três", Fit::wrap, {140, 100}, 40, {"um dois", "três"}},
        {"QUJDREVGR0g=", Fit::wrap, {160, 100}, 40, {"QUJDREVG", "R0g="}},
        {"um dois três", Fit::wrap, {180, 30}, 30, {"um dois três"}},
        {"um dois três quatro", Fit::wrap, {96, 50}, 24, {"um dois", "três…"}},
        {"sem lugar", Fit::wrap, {0, 0}, 40, {"…"}},
    };
    for (const Case& each : cases) {
        const TextLayout layout = layoutText(each.text, {.size = 40, .fit = each.fit}, each.box, measure);
        EXPECT_EQ(layout.lines, each.lines) << each.text;
        EXPECT_EQ(layout.size, each.size) << each.text;
    }
}

}  // namespace
}  // namespace bingo
