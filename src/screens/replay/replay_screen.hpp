// Screens 11 and 13, where a viewer chooses a past draw, and the fade with which the replay screens open.
#pragma once

#include "screens/screen.hpp"

namespace bingo {

void buildReplaySelection(const Screen& screen);

// Lifts the dark in which a replay selection ends.
void addReplayFadeIn(const Screen& screen);

}  // namespace bingo
