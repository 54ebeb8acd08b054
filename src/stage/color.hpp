// Colours of four 8-bit channels, and top-to-bottom gradients of them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace bingo {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color withAlpha(double opacity) const {
        return {r, g, b, static_cast<std::uint8_t>((static_cast<int>(opacity * 510) + 1) / 2)};
    }
    bool operator==(const Color&) const = default;
};

// rgb(0xFFD257) is #FFD257.
constexpr Color rgb(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)};
}

inline constexpr Color white = rgb(0xFFFFFF);
inline constexpr Color black = rgb(0x000000);
inline constexpr Color transparent{255, 255, 255, 0};

// The blend at `t`, clamped to 0..1, channel by channel with the fraction dropped.
Color mix(Color from, Color to, double t);
// One colour seen through another, as a tint does it.
Color operator*(Color first, Color second);

struct Gradient {
    struct Stop {
        double position;
        Color color;
    };
    std::vector<Stop> stops;

    Gradient() = default;
    Gradient(Color solid) : stops{{0, solid}} {}
    // Evenly spaced.
    Gradient(std::initializer_list<Color> colors);
    static Gradient withStops(std::vector<Stop> stops);

    // White when there are no stops.
    Color at(double position) const;
};

}  // namespace bingo
