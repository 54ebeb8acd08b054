/*
 * Puts buttons and key hints together from plates, icons and labels, with measures derived from
 * the box. A button is a fixed lip with a cap over it; a press starts a timer, and the frame
 * updates turn the time left into the offset of the cap. A hint lays its keys from left to right,
 * gives the remaining width to its caption and returns that label.
 */
#include "screens/kit/controls.hpp"

#include <array>

#include "screens/kit/plates.hpp"
#include "screens/kit/text.hpp"
#include "stage/animator.hpp"

namespace bingo::kit {
namespace {

struct ButtonPaint {
    Color top;
    Color bottom;
    Color lip;
    Color text;
};

// In the order of ButtonColor.
constexpr std::array<ButtonPaint, 5> buttonPaints{{
    {rgb(0xFFFBEE), rgb(0xEED9A8), rgb(0xA8844A), ink},
    {rgb(0xFFE680), rgb(0xF7B526), rgb(0xA9701A), ink},
    {rgb(0xC82030), rgb(0x961020), rgb(0x56060F), white},
    {rgb(0x12803F), rgb(0x0A5E2C), rgb(0x04361A), white},
    {rgb(0x1F62CC), rgb(0x17458F), rgb(0x0A2150), white},
}};

// cap and depth must be set before the first frame, since onFrame uses cap without a test;
// addButton does so right after adding the component.
class DippingButton : public Button {
public:
    using Button::Button;

    void activate() override {
        // Another press during the dip starts it again from the full time.
        left_ = dipTime;
        Button::activate();
    }
    void onFrame(double frameTime) override {
        left_ = std::max(0.0, left_ - frameTime);
        // The fraction runs from 1 down to 0, so the cap goes down at once and eases back up to
        // its resting place.
        cap->offset.y = depth * ease::out(left_ / dipTime);
    }

    Ref<Object> cap;
    double depth = 0;

private:
    static constexpr double dipTime = 0.22;
    double left_ = 0;
};

Label& addLegend(Object& cap, std::string caption, const ButtonStyle& style, Color color) {
    const Box area = cap.area();
    Box words = area.inset(12, 0);
    double size = area.h * 0.5;
    if (style.icon) {
        const double side = std::round(area.h * 0.56);
        Vec2 centre = area.centre();
        // A cap less than twice as wide as it is high has the icon over the words. At 120 by 100
        // the icon is 56 high, from 9 to 65, and the words run from 64 to 92.
        if (!caption.empty() && area.w < 2 * area.h) {
            centre.y = area.h * 0.37;
            words = {words.x, area.h * 0.64, words.w, area.h * 0.28};
            size = area.h * 0.2;
        } else if (!caption.empty()) {
            // On a wider cap the icon is at the left. At 300 by 100 it spans 28 to 84, and the
            // words run from 90 to 284. Without a caption neither case applies and the icon stays
            // in the centre.
            centre.x = area.h * 0.56;
            words = {centre.x + side / 2 + 6, 0, area.w - centre.x - side / 2 - 22, area.h};
        }
        addImage(cap, Box::around(centre, {side, side}), style.icon, color);
    }
    // A size given in the style is taken as it is; only the derived one is held to at least 24.
    size = style.textSize > 0 ? style.textSize : std::max(24.0, std::round(size));
    return addLabel(cap, words, std::move(caption), amountText(size, color));
}

// A key is about square, and longer for a word.
double keyWidth(const KeyLegend& legend, double height) {
    // An arrow counts as one letter. At a height of 64 it gets a key 68 wide, and "OK" gets one of
    // 92.
    const auto* text = std::get_if<std::string>(&legend);
    const double letters = text ? static_cast<double>(text->size()) : 1;
    return std::round(height * (0.68 + 0.38 * letters));
}

}  // namespace

Image& addSpinner(Object& parent, const Box& box, Color color) {
    Image& dots = addImage(parent, box, "icon/spinner", color);
    // The turn is linear, so the jump from 360 back to 0 degrees is not seen.
    dots.object().add<Animator>().state("turning").tween(dots.object(), Turn{0, 360}, 0s, 1.3s, ease::linear).loop();
    return dots;
}

TouchButton addButton(Object& parent, const Box& box, std::string caption, std::function<void()> onPress,
                      const ButtonStyle& style) {
    const ButtonPaint& paint = buttonPaints.at(static_cast<std::size_t>(style.color));
    const double radius = std::min(22.0, std::round(box.h * 0.26));
    // A button 90 high gets a lip of 6, which leaves a cap of 84.
    const double lip = std::clamp(std::round(box.h / 15), 4.0, 9.0);
    Object& root = parent.child("button", box);
    addImage(root, {0, lip, box.w, box.h - lip},
             Plate{.radius = radius, .fill = paint.lip, .shadow = {black.withAlpha(0.5), 4, 5}});

    const Gradient shine{mix(paint.top, white, 0.45), paint.bottom, paint.bottom};
    const Plate face{.radius = radius, .fill = {paint.top, paint.bottom}, .border = 2, .edge = shine};
    Object& cap = addImage(root, {0, 0, box.w, box.h - lip}, face).object();

    auto& button = root.add<DippingButton>(std::move(onPress));
    button.cap = cap;
    // One unit less than the lip, so that a thin line of it still shows at the bottom of the dip.
    button.depth = lip - 1;
    button.focusMark = addFocusRing(root, radius);
    return {root, button, cap.get<Image>(), addLegend(cap, std::move(caption), style, paint.text)};
}

Object& addFocusRing(Object& control, double radius) {
    constexpr double reach = 12;
    Object& ring = control.child("focus", control.area().inset(-reach));
    constexpr double halo = 4;
    // The amber halo is added first, so the narrower line lies over it. Each radius grows by the
    // distance from the control, which keeps the corners concentric.
    addImage(ring, ring.area().inset(-halo), outline(radius + reach + halo, 13, amber));
    addImage(ring, ring.area(), outline(radius + reach, 7));
    ring.active = false;
    return ring;
}

Object& addKey(Object& parent, const Box& box, const KeyLegend& legend, Look look) {
    const bool classic = look == Look::classic;
    const Color color = classic ? ink : navy;
    const auto* text = std::get_if<std::string>(&legend);
    const Gradient& plain = classic ? fill::ivory : fill::lightBar;
    Object& key = parent.child("key", box);
    key.add<Image>(keyCap(text && *text == "OK" ? fill::sunshine : plain, std::round(box.h * 0.26)));
    if (text) {
        addLabel(key, key.area().inset(4, 0), *text, amountText(std::max(24.0, std::round(box.h * 0.55)), color));
    } else {
        const double side = std::round(box.h / 2);
        Image& arrow = addImage(key, Box::around(key.area().centre(), {side, side}), "icon/arrow", color);
        // This relies on the order of Arrow: right, down, left and up become 0, 90, 180 and 270
        // degrees.
        arrow.object().rotation = 90 * static_cast<int>(std::get<Arrow>(legend));
    }
    return key;
}

Label& addHint(Object& parent, const Box& box, const std::vector<KeyLegend>& keys, std::string caption, Look look) {
    const double gap = std::round(box.h * 0.18);
    Object& hint = parent.child("hint", box);
    double left = 0;
    for (const KeyLegend& legend : keys) {
        left += addKey(hint, {left, 0, keyWidth(legend, box.h), box.h}, legend, look).size.x + gap;
    }
    // A second gap sets the caption apart from the last key. Two arrows at a height of 64 take 2 *
    // (68 + 12), so the caption starts at 172.
    left += gap;
    TextStyle style =
        nameText(std::max(24.0, std::round(box.h * 0.6)), look == Look::classic ? cream : white, Align::left);
    style.fit = Fit::shrink;
    return addLabel(hint, {left, 0, box.w - left, box.h}, std::move(caption), style);
}

}  // namespace bingo::kit
