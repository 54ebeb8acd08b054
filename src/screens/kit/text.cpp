/*
 * Builds the text styles in layers. Caption, name and body styles differ in weight and in how text
 * meets its box; amountText makes a caption heavier and may add a shadow; headingText only picks a
 * colour for it, and the two sign styles pass through outlined for sheen and edge.
 */
#include "screens/kit/text.hpp"

#include <algorithm>
#include <cmath>

namespace bingo::kit {
namespace {

// The weights add up to 1, so the threshold lies on the scale of a single channel.
bool isLight(Color color) {
    return 0.3 * color.r + 0.6 * color.g + 0.1 * color.b > 160;
}

TextStyle outlined(double size, Align align, Gradient sheen) {
    TextStyle style = amountText(size, white, align);
    style.sheen = std::move(sheen);
    // About 1/22 of the size, held between 2 and 7: size 72 gives 3, and size 250 gives 7, not 11.
    style.outline = std::clamp(std::round(size / 22), 2.0, 7.0);
    style.outlineColor = rgb(0x30040E);
    style.shadow = style.outline + 1;
    return style;
}

}  // namespace

TextStyle captionText(double size, Color color, Align align) {
    return {.size = size, .weight = Weight::extraBold, .color = color, .align = align, .fit = Fit::shrink};
}

TextStyle nameText(double size, Color color, Align align) {
    return {.size = size, .weight = Weight::bold, .color = color, .align = align, .fit = Fit::ellipsis};
}

TextStyle bodyText(double size, Color color, Align align) {
    return {.size = size, .weight = Weight::semiBold, .color = color, .align = align, .fit = Fit::wrap};
}

TextStyle amountText(double size, Color color, Align align) {
    TextStyle style = captionText(size, color, align);
    style.weight = Weight::black;
    style.shadow = isLight(color) ? std::round(size / 18) : 0;
    return style;
}

TextStyle headingText(double size, Look look, Align align) {
    return amountText(size, look == Look::classic ? cream : white, align);
}

TextStyle signText(double size, Align align) {
    return outlined(size, align, {rgb(0xFFFBE2), rgb(0xFFE27C), rgb(0xFFB92E)});
}

TextStyle prizeText(double size, Align align) {
    return outlined(size, align, {white, white, rgb(0xFFE9B0)});
}

}  // namespace bingo::kit
