// What the two fuzzers share: a display that gets no document but theirs, and the verdict on it.
#pragma once

#include <string_view>

#include "rig/rig.hpp"

namespace bingo::fuzz {

// Each fuzzer defines these two. Every input goes to the reader alone; since screens are a hundred times slower, only a
// share of them goes on to a display, which stands in a lobby that has had no document yet.
void readAlone(std::string_view document);
void show(rig::Rig& tv, std::string_view document);

// Aborts, which is how a fuzzer learns of a fault.
void require(bool holds, std::string_view otherwise);

}  // namespace bingo::fuzz
