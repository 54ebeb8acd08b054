// Whole-pixel rectangles, and the operations on bitmaps that everything else is drawn with.
#pragma once

#include <cstdint>

#include "stage/sprite.hpp"

namespace bingo::platform {

// `right` and `bottom` are just outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // The pixels whose centres lie in the box, and all that it touches.
    static PixelRect within(const Box& box);
    static PixelRect touchedBy(const Box& box);

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    Box box() const { return {left, top, width(), height()}; }
    PixelRect operator&(const PixelRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    bool operator==(const PixelRect&) const = default;
};

// A length as a number of pixels, at least one.
int wholePixels(double length);

// The colour at that coverage, from 0 to 255, as a bitmap's pixel.
std::uint32_t premultiplied(Color color, int coverage = 255);
void premultiply(Bitmap& bitmap);
std::uint32_t over(std::uint32_t front, std::uint32_t back);

// Lays `count` pixels, multiplied by the premultiplied `tint`, over those of `target`.
void blendRow(std::uint32_t* target, const std::uint32_t* source, int count, std::uint32_t tint);

// A smaller copy in which each pixel is the average of what it covers.
Bitmap reduced(const Bitmap& source, int width, int height);

}  // namespace bingo::platform
