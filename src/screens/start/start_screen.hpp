// Screen 0: a television's router with the wizard or the form, or the phone's boot.
#pragma once

#include "screens/screen.hpp"

namespace bingo {

void buildStartScreen(const Screen& screen);

}  // namespace bingo
