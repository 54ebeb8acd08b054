// What a viewer presses, and what says which key to press or that something is on its way.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "screens/kit/look.hpp"
#include "screens/kit/palette.hpp"
#include "stage/controls.hpp"

namespace bingo::kit {

// A ring of dots that turns for as long as it is active.
Image& addSpinner(Object& parent, const Box& box, Color color = gold);

enum class ButtonColor { ivory, yellow, red, green, blue };

struct ButtonStyle {
    ButtonColor color = ButtonColor::ivory;
    // A white icon such as "icon/replay": left of the caption, over it on a squarish button, or alone without one.
    Sprite icon = {};
    // 0 takes it from the height.
    double textSize = 0;
};

struct TouchButton {
    Ref<Object> root;
    Ref<Button> button;
    // The face that dips, and carries the caption.
    Ref<Image> cap;
    Ref<Label> caption;
};

// A raised key that dips when it is pressed and wears a focus ring while it is selected.
TouchButton addButton(Object& parent, const Box& box, std::string caption, std::function<void()> onPress,
                      const ButtonStyle& style = {});

// A bright outline just outside a control with corners of that radius. It starts inactive, ready to be a focusMark.
Object& addFocusRing(Object& control, double radius);

enum class Arrow { right, down, left, up };
// What is printed on a key: a short text or an arrow. "OK" is yellow.
using KeyLegend = std::variant<std::string, Arrow>;

Object& addKey(Object& parent, const Box& box, const KeyLegend& legend, Look look);

// Keys as high as the box from its left edge, then the caption, which it returns:
//     addHint(root, {500, 934, 440, 64}, {Arrow::left, Arrow::right}, "Escolher", Look::cloud);
Label& addHint(Object& parent, const Box& box, const std::vector<KeyLegend>& keys, std::string caption, Look look);

}  // namespace bingo::kit
