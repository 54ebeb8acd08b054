// How a label's text looks and how it is made to fit its box.
#pragma once

#include "stage/color.hpp"

namespace bingo {

enum class Weight { semiBold, bold, extraBold, black };
enum class Align { left, centre, right };
enum class VerticalAlign { top, middle, bottom };

// What becomes of a text that is too large. Nothing is ever cut off in the middle of a letter.
enum class Fit {
    // Each line ends in "…" where it is too wide.
    ellipsis,
    // The text gets smaller, down to `minSize`; after that, an ellipsis.
    shrink,
    // Lines break between words; the text shrinks if it is still too tall.
    wrap,
};

struct TextStyle {
    double size = 28;
    Weight weight = Weight::extraBold;
    // The label's first colour.
    Color color = white;
    Align align = Align::centre;
    Fit fit = Fit::ellipsis;
    double minSize = 24;
    // Multiplies the colour from the top of the capitals to the baseline.
    Gradient sheen = {};
    double outline = 0;
    Color outlineColor = black;
    // How far a dark copy drops behind the text.
    double shadow = 0;
    // `middle` centres the capitals in the box.
    VerticalAlign verticalAlign = VerticalAlign::middle;
    // From baseline to baseline, in sizes.
    double lineHeight = 1.2;
    // For a clock: every digit takes this width, in sizes, so that the text stands still as it counts. 0 is off.
    double digitWidth = 0;
};

}  // namespace bingo
