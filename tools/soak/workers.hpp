// Runs on the virtual clock side by side, each in a process of its own so that a crash or a hang is told like any
// fault.
#pragma once

#include <cstdint>

namespace bingo::soak {

struct Plan {
    // Of the first run; the others count up from it.
    std::uint64_t seed = 1;
    int runs = 20;
    double hours = 12;
    int jobs = 1;
};

// Prints the seeds first, then a line for each run, and for one that failed the end of its diary and the way to repeat
// it, and last the sum of all runs. Throws if any failed.
void runInWorkers(const Plan& plan);

}  // namespace bingo::soak
