/*
 * Turns a radius, a face and colours into Plate values for others to draw, and builds a titled
 * panel from them. goldFrame and cloudPanel are the bases of the plaques, the disc and panel, so a
 * change to their border or shadow reaches those as well. Code that puts content on a plate insets
 * it by the plate's border.
 */
#include "screens/kit/plates.hpp"

#include "screens/kit/text.hpp"

namespace bingo::kit {

Plate goldFrame(double radius, Gradient face, double trim) {
    // The dark lines on both sides are taken out of the border.
    constexpr double keylineShare = 1;
    // A trim of 3 therefore makes a border of 4, and that is the amount content has to keep clear
    // of.
    return {.radius = radius,
            .fill = std::move(face),
            .border = trim + keylineShare,
            .edge = fill::trim,
            .keyline = rgb(0x341403),
            .shadow = {black.withAlpha(0.55), 9, 7}};
}

Plate plaque() {
    return goldFrame(pill, fill::red);
}

Plate tierPanel(Gradient face, double radius) {
    return {.radius = radius, .fill = std::move(face), .border = 2, .edge = brass};
}

Plate cloudPanel(double radius, Gradient face, Color edge) {
    return {.radius = radius,
            .fill = std::move(face),
            .border = 2,
            .edge = edge,
            .shadow = {rgb(0x04153A).withAlpha(0.42), 9, 7}};
}

Plate cloudPlaque() {
    return cloudPanel(pill, fill::sunshine, white);
}

Plate cloudDisc() {
    return cloudPanel(pill, fill::deepBlue, white);
}

Plate panel(Look look, double radius) {
    return look == Look::classic ? goldFrame(radius) : cloudPanel(radius);
}

Plate bar(Gradient face, double radius) {
    return {.radius = radius, .fill = std::move(face)};
}

// The fill is transparent, so whatever lies under the plate shows through and only the border is
// painted.
Plate outline(double radius, double width, Gradient paint) {
    return {.radius = radius, .fill = transparent, .border = width, .edge = std::move(paint)};
}

// The light takes the place of the shadow the plate had. The plate is a copy, so the caller's own
// stays as it was.
Plate glowing(Plate plate, Color light) {
    plate.shadow = {light, 11, 0};
    return plate;
}

Plate keyCap(Gradient face, double radius) {
    return {.radius = radius, .fill = std::move(face), .shadow = {rgb(0x06040C).withAlpha(0.7), 0.5, 5}};
}

TitledPanel addTitledPanel(Object& parent, const Box& box, Look look, std::string title, double barHeight) {
    constexpr double radius = 28;
    constexpr double rule = 4;
    const bool classic = look == Look::classic;
    const Plate back = panel(look, radius);
    Object& root = parent.child("panel", box);
    root.add<Image>(back);

    const Box inside = root.area().inset(back.border);
    const Box top{inside.x, inside.y, inside.w, barHeight};
    Plate titleBar = bar(classic ? fill::red : fill::sunshine, radius - back.border);
    titleBar.lowerRadius = 0;
    addImage(root, top, titleBar);
    // The gold rule covers the lowest 4 units of the bar, so it has to be added after it and takes
    // no height from the content.
    if (classic) addImage(root, {top.x, top.bottom() - rule, top.w, rule}, bar(fill::trim, 0));

    TextStyle style = classic ? headingText(40) : amountText(54, navy);
    style.lineHeight = 1.1;
    Label& label = addLabel(root, top.inset(16, 4), std::move(title), style);
    // The last value is the box left for content, measured from the panel's corner. A cloud panel
    // of 400 by 300 with a bar of 60 leaves 396 by 236, starting at 2, 62.
    return {root, label, {inside.x, top.bottom(), inside.w, inside.h - barHeight}};
}

}  // namespace bingo::kit
