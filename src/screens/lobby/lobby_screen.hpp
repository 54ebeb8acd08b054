// Screens 1 and 3: the lobby, in the classic and the cloud layout.
#pragma once

#include "screens/screen.hpp"

namespace bingo {

void buildLobbyScreen(const Screen& screen);

}  // namespace bingo
