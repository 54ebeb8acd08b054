// The show: builds each of the fifteen screens by its number.
#pragma once

#include "screens/config.hpp"
#include "stage/stage.hpp"

namespace bingo {

ScreenBuilder showScreens(Config config);

}  // namespace bingo
