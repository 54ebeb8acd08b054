// The plates that panels, plaques and keys are made of. Each goes to addImage, and may be changed first.
#pragma once

#include <string>

#include "screens/kit/look.hpp"
#include "screens/kit/palette.hpp"
#include "stage/widgets.hpp"

namespace bingo::kit {

// A radius that makes a pill of a long box and a disc of a square one.
inline constexpr double pill = 1000;

// The classic panel: gold trim round a face, with a shadow.
Plate goldFrame(double radius = 22, Gradient face = fill::wine, double trim = 5);
// A red pill in gold trim, for a short title.
Plate plaque();
// A coloured panel inside a gold frame: tierPanel(fill::kina).
Plate tierPanel(Gradient face, double radius = 18);
// The cloud look's panel: a thin bright edge round a face, with a shadow.
Plate cloudPanel(double radius = 22, Gradient face = fill::deepBlue, Color edge = skyEdge);
// Two of them in a white edge: a yellow pill for a short title, and a dark disc for a dial.
Plate cloudPlaque();
Plate cloudDisc();
// The usual panel of either look.
Plate panel(Look look, double radius = 22);
// A row, chip or cell with neither edge nor shadow.
Plate bar(Gradient face, double radius = 12);
// A border round nothing.
Plate outline(double radius, double width, Gradient paint = white);
// Any plate with a glow in place of its shadow, for what is live or chosen.
Plate glowing(Plate plate, Color light = amber);
// A key of a remote control, standing on a dark lip.
Plate keyCap(Gradient face, double radius = 16);

struct TitledPanel {
    Ref<Object> root;
    Ref<Label> title;
    // What is left under the title bar and inside the edge, in the root's units.
    Box body;
};

// A panel with a title bar: red over wine, or yellow over navy. The title may have two lines.
TitledPanel addTitledPanel(Object& parent, const Box& box, Look look, std::string title, double barHeight = 84);

}  // namespace bingo::kit
