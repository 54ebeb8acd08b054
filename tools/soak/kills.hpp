// The real program, killed again and again in the middle of writing its settings, its pictures and its video.
#pragma once

#include <cstdint>

namespace bingo::soak {

// Each start finds what the kill before it left. Throws if a file is neither wholly old nor wholly new.
void killWhileWriting(int rounds, std::uint64_t seed);

}  // namespace bingo::soak
