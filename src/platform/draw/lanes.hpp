// Arithmetic on four pixels at once, in the compiler's portable vectors (SSE2 on a PC, NEON on ARM).
#pragma once

#include <cstdint>
#include <cstring>

namespace bingo::platform::lanes {

using Four = std::uint32_t __attribute__((vector_size(16)));
// Two channels of each of four pixels, with room to multiply them by 0 to 256.
using Halves = std::uint16_t __attribute__((vector_size(16)));

using TwoPairs = std::uint64_t __attribute__((vector_size(16)));

inline std::uint64_t pair(const std::uint32_t* pixels) {
    std::uint64_t two = 0;
    std::memcpy(&two, pixels, sizeof two);
    return two;
}

inline Four load(const std::uint32_t* pixels) {
    Four four;
    std::memcpy(&four, pixels, sizeof four);
    return four;
}

inline void store(std::uint32_t* pixels, Four four) {
    std::memcpy(pixels, &four, sizeof four);
}

inline Four all(std::uint32_t value) {
    return Four{value, value, value, value};
}

inline Halves blueAndRed(Four pixels) {
    return reinterpret_cast<Halves>(pixels) & 0xFF;
}

inline Halves greenAndAlpha(Four pixels) {
    return reinterpret_cast<Halves>(pixels) >> 8;
}

// One factor a pixel, for both of its halves.
inline Halves spread(Four factors) {
    return reinterpret_cast<Halves>(factors | factors << 16);
}

// Divides both products by 256 and puts the pixels together again.
inline Four join(Halves blueRed, Halves greenAlpha) {
    return reinterpret_cast<Four>(blueRed >> 8 | (greenAlpha & 0xFF00));
}

inline Four scaled(Four pixels, Halves blueRedFactors, Halves greenAlphaFactors) {
    return join(blueAndRed(pixels) * blueRedFactors, greenAndAlpha(pixels) * greenAlphaFactors);
}

// `weight` runs from 0 for `from` to 256 for `to`.
inline Four blend(Four from, Four to, Halves weight) {
    const Halves rest = 256 - weight;
    return join(blueAndRed(from) * rest + blueAndRed(to) * weight,
                greenAndAlpha(from) * rest + greenAndAlpha(to) * weight);
}

inline Four over(Four front, Four back) {
    const Halves through = spread(256 - (front >> 24));
    return front + scaled(back, through, through);
}

}  // namespace bingo::platform::lanes
