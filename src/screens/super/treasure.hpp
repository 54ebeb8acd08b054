// The emblems of the super draw: its treasure chest and its sign.
#pragma once

#include "screens/kit/look.hpp"
#include "stage/widgets.hpp"

namespace bingo::super {

// Its pieces are pivots, so that each stretches from the right place.
struct Chest {
    // At the middle of the chest's feet.
    Ref<Object> root;
    // These three are at the middle of the rim. The open lid and the gold start inactive.
    Ref<Object> lid;
    Ref<Object> openLid;
    Ref<Object> gold;
    // The light that leaks from under the closed lid; it starts faded out.
    Ref<Object> gleam;
};

// Closed, and 640 wide and 500 high at `scale` 1.
Chest addChest(Object& parent, Vec2 feet, double scale = 1);

// "SUPER SORTEIO" in a marquee between two ribbon tails, which reach 0.8 of its height beyond the box.
Object& addSuperSign(Object& parent, const Box& box, kit::Detail detail);

}  // namespace bingo::super
