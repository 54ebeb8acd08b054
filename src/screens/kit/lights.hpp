// The lights of the show: marquees, the ring of bulbs, glows and rays.
#pragma once

#include <string>

#include "screens/kit/look.hpp"
#include "screens/kit/palette.hpp"
#include "stage/widgets.hpp"

namespace bingo::kit {

// Bulbs along the outline of a rounded box, about `spacing` apart. They chase slowly, or are all lit on a light screen.
Object& addBulbs(Object& parent, const Box& outline, double radius, double spacing, double bulbRadius, Detail detail);

struct MarqueeStyle {
    // Of the outer corners.
    double radius = 56;
    // The width of the band that carries the bulbs; their size and spacing follow it.
    double band = 24;
    Gradient face = fill::red;
};

struct Marquee {
    Ref<Object> root;
    // The object inside the band, for the content; its image is the face.
    Ref<Object> inside;
};

// A face in a red and gold band of bulbs.
Marquee addMarquee(Object& parent, const Box& box, Detail detail, const MarqueeStyle& style = {});
// A small marquee with a word in gold letters: "GANHADORES", "REPLAY". The sign is the label's grandparent.
Label& addSign(Object& parent, const Box& box, std::string words, Detail detail, Gradient face = fill::red);

// The gold ring of bulbs round a dark disc. Its box is square, 420 at most; the opening is 85% of it.
Object& addRing(Object& parent, const Box& box, Detail detail);

Image& addGlow(Object& parent, const Box& box, Color color = warmLight.withAlpha(0.6));
// A sunburst that stands still. One that turns costs a great deal to draw: keep it small.
Image& addRays(Object& parent, const Box& box, Color color = warmLight.withAlpha(0.3));

}  // namespace bingo::kit
