// The real program in a real window, on the real clock, through match after match and advert after advert.
#pragma once

namespace bingo::soak {

// Prints what the program holds at the same point of each cycle. Throws if any of it has grown since the first.
void watchRealWindow(int minutes);

}  // namespace bingo::soak
