// Random numbers that depend on the seed alone, whichever standard library built the program.
#pragma once

#include <cstdint>
#include <utility>

namespace bingo::standin {

class Dice {
public:
    // Each `stream` of a seed is a sequence of its own.
    Dice(std::uint64_t seed, std::uint64_t stream) : state_(seed) { state_ = next() + stream; }

    int below(std::size_t limit) { return static_cast<int>(next() % limit); }
    int between(int low, int high) { return low + below(high - low + 1); }

    template <class Items>
    auto pick(const Items& items) {
        return items[below(items.size())];
    }

    template <class Items>
    void shuffle(Items& items) {
        for (std::size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[below(left)]);
    }

private:
    // SplitMix64.
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_;
};

}  // namespace bingo::standin
