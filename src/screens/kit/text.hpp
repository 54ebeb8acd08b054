// The show's text styles, by the job that a text does.
#pragma once

#include "screens/kit/look.hpp"
#include "screens/kit/palette.hpp"
#include "stage/text_style.hpp"

namespace bingo::kit {

// What a figure is: "KUADRA", "SORTEIO". Extra bold; it shrinks to fit.
TextStyle captionText(double size, Color color = white, Align align = Align::centre);
// A venue or another text from outside. Bold; it keeps its size and ends in an ellipsis.
TextStyle nameText(double size, Color color = white, Align align = Align::centre);
// A sentence or two. Semi-bold; it wraps.
TextStyle bodyText(double size, Color color = white, Align align = Align::centre);
// Amounts, times and counters. Black; it shrinks to fit, and drops a shadow when its colour is light.
TextStyle amountText(double size, Color color = white, Align align = Align::centre);
// The heading of a panel: cream in the classic look, white in the cloud look.
TextStyle headingText(double size, Look look = Look::classic, Align align = Align::centre);
// The letters of a sign: gold with a dark outline. It shrinks to fit.
TextStyle signText(double size, Align align = Align::centre);
// The same in white, for the prize itself.
TextStyle prizeText(double size, Align align = Align::centre);

}  // namespace bingo::kit
