// Screens 2, 4, 9, 10, 12 and 14: the draw of one match, live, as a super draw or as a replay.
#pragma once

#include "screens/screen.hpp"

namespace bingo {

void buildMatchScreen(const Screen& screen);

}  // namespace bingo
