// Screens 7 and 8: the super draw's waiting room, where a treasure chest opens once the match has arrived.
#pragma once

#include "screens/screen.hpp"

namespace bingo {

void buildWaitingRoom(const Screen& screen);

}  // namespace bingo
