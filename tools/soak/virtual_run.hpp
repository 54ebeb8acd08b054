// One display on the virtual clock, through spells of faults with calm between them.
#pragma once

#include <cstdint>

namespace bingo::soak {

// The seed decides everything, the kind of display included. It prints a diary, whose last line sums the run up, and
// throws if a check fails. A second of the show that never ends raises SIGALRM.
void runVirtually(std::uint64_t seed, double hours);

}  // namespace bingo::soak
