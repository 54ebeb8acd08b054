// Screens 5 and 6: the advert video.
#pragma once

#include "screens/screen.hpp"

namespace bingo {

void buildVideoScreen(const Screen& screen);

}  // namespace bingo
