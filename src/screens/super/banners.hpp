// The two banners with which a lobby announces a super draw.
#pragma once

#include "screens/screen.hpp"

namespace bingo {

// Adds both banners, hidden, as the last children of the root, with DetectSuperSorteio and SuperSorteio_WaitRoom.
// Call it after the lobby's panels and before its curtains.
void addSuperBanners(const Screen& lobby);

}  // namespace bingo
