// The two ways in which the same screen can differ: its look, and how much of it moves.
#pragma once

#include "screens/screen.hpp"

namespace bingo::kit {

// Red velvet and gold, or blue sky and clouds.
enum class Look { classic, cloud };

// A light screen keeps still whatever is only decoration.
enum class Detail { full, light };

inline Look lookOf(const Screen& screen) {
    return screen.cloud ? Look::cloud : Look::classic;
}

inline Detail detailOf(const Screen& screen) {
    return screen.light ? Detail::light : Detail::full;
}

}  // namespace bingo::kit
