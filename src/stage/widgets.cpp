/*
 * Hands images and labels to the canvas when they have something to show, and hangs new ones on
 * fresh child objects.
 */
#include "stage/widgets.hpp"

namespace bingo {

void Image::draw(Canvas& canvas, const Pose& pose) {
    if (sprite && color.a > 0) canvas.sprite(sprite, color, cover, pose);
}

void Label::draw(Canvas& canvas, const Pose& pose) {
    // With a caret, even an empty text is drawn.
    if ((caret || !text.empty()) && color.a > 0) canvas.text(*this, pose);
}

Image& addImage(Object& parent, const Box& box, Sprite sprite, Color tint) {
    return parent.child("image", box).add<Image>(std::move(sprite), tint);
}

Label& addLabel(Object& parent, const Box& box, std::string text, TextStyle style) {
    return parent.child("label", box).add<Label>(std::move(text), std::move(style));
}

}  // namespace bingo
