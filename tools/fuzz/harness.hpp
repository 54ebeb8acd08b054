// What the two fuzzers share: a display that gets no document but theirs, and the verdict on it.
#pragma once

#include <string_view>

#include "rig/rig.hpp"

namespace bingo::fuzz {

// Each fuzzer defines it. It is only called with a JSON record: all else reads as an empty one, and screens are slow.
void tryDocument(rig::Rig& tv, std::string_view document);

// Aborts, which is how a fuzzer learns of a fault.
void require(bool holds, std::string_view otherwise);

}  // namespace bingo::fuzz
