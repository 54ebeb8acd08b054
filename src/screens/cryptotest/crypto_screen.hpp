// The only screen of the encryption test program.
#pragma once

#include "screens/config.hpp"
#include "stage/stage.hpp"

namespace bingo {

ScreenBuilder cryptoTestScreen(Config config);

}  // namespace bingo
