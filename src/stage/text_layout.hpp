// Breaks, shrinks and shortens a text until it fits its box.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/geometry.hpp"
#include "stage/text_style.hpp"

namespace bingo {

// The height of the capitals, in font sizes.
inline constexpr double capHeight = 0.727;

struct TextLayout {
    double size = 0;
    std::vector<std::string> lines;
};

// The width of one line at a font size.
using MeasureText = std::function<double(std::string_view line, double size)>;

TextLayout layoutText(std::string_view text, const TextStyle& style, Vec2 box, const MeasureText& measure);

// From the top of the first line's capitals to the last baseline.
double textHeight(const TextLayout& layout, const TextStyle& style);

}  // namespace bingo
