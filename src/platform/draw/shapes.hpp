// Paints plates and arcs at the exact size at which they are shown.
#pragma once

#include "platform/draw/texture.hpp"

namespace bingo::platform {

// `scale` is in pixels a layout unit.
Texture paintPlate(const Plate& plate, int width, int height, double scale);
Texture paintArc(const Arc& arc, int width, int height, double scale);

// How many pixels in from its left and right edges a plate's columns become all alike.
int plateEnds(const Plate& plate, int height, double scale);

}  // namespace bingo::platform
