// The real program in a real window, on the real clock, through match after match and advert after advert.
#pragma once

#include <string_view>

namespace bingo::soak {

// For a television of that kind (see televisionKinds()). Prints what the program holds at the same point of each
// cycle. Throws if any of it has grown since the first.
void watchRealWindow(int minutes, std::string_view kind);

}  // namespace bingo::soak
