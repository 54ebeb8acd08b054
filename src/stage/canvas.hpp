// What the widgets draw on: the window, a picture file, or a test that only reads the texts.
#pragma once

#include "stage/geometry.hpp"
#include "stage/sprite.hpp"

namespace bingo {

class Label;
class Selectable;

// Where and how an object stands on the screen.
struct Pose {
    // From the object's own units, with the origin at its centre, to the screen's.
    Transform transform;
    Vec2 size;
    double alpha = 1;
    Box clip = wholeScreen;
    // Its scale is what it was when last drawn, so it is worth preparing a sharp picture at that scale.
    bool steady = true;

    Box bounds() const { return transform.bounds(Box::around({}, size)); }
};

// How a sprite covers its box. By default it is stretched.
struct Cover {
    // Fits the picture inside the box and keeps its proportions.
    bool keepAspect = false;
    // Nine-slice: a margin of this many units keeps its size and only the middle stretches.
    double slice = 0;
    // Repeats the picture at this size; a 0 stands for the box's own width or height.
    Vec2 tile = {};
    // Moves the repeating picture left and up, in tiles.
    Vec2 scroll = {};
};

// Calls arrive from the back of the screen to the front.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void sprite(const Sprite& /*sprite*/, Color /*tint*/, const Cover& /*cover*/, const Pose& /*pose*/) {}
    virtual void text(const Label& /*label*/, const Pose& /*pose*/) {}
    virtual void touchArea(Selectable& /*control*/, const Pose& /*pose*/) {}
};

}  // namespace bingo
