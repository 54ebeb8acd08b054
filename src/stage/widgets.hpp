// Images and labels, and the short way to put one on a screen.
#pragma once

#include <string>

#include "stage/canvas.hpp"
#include "stage/object.hpp"
#include "stage/text_style.hpp"

namespace bingo {

// A widget with a colour.
class Graphic : public Widget {
public:
    Color color = white;
};

// Shows a sprite in its object's box, multiplied by its colour.
class Image : public Graphic {
public:
    explicit Image(Sprite shown = {}, Color tint = white) : sprite(std::move(shown)) { color = tint; }
    void draw(Canvas& canvas, const Pose& pose) override;

    Sprite sprite;
    Cover cover;
};

// Shows UTF-8 text in its object's box; "\n" breaks a line.
class Label : public Graphic {
public:
    Label(std::string shown, TextStyle look) : text(std::move(shown)), style(std::move(look)) { color = style.color; }
    void draw(Canvas& canvas, const Pose& pose) override;

    std::string text;
    TextStyle style;
    // A bar after the last letter, as in an input field.
    bool caret = false;
};

// Each makes a new last child of `parent` that carries the widget.
Image& addImage(Object& parent, const Box& box, Sprite sprite, Color tint = white);
Label& addLabel(Object& parent, const Box& box, std::string text, TextStyle style);

}  // namespace bingo
