/*
 * Blends and multiplies colours channel by channel, and looks up gradients by finding the two
 * stops round a position and mixing them.
 */
#include "stage/color.hpp"

#include <algorithm>

namespace bingo {

Color mix(Color from, Color to, double t) {
    // The clamp keeps a curve that overshoots from wrapping a channel round. Halfway from 0 to 255
    // gives 127.
    const auto channel = [t = std::clamp(t, 0.0, 1.0)](int start, int end) {
        return static_cast<std::uint8_t>(start + (end - start) * t);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Color operator*(Color first, Color second) {
    // Adding 127 rounds to the nearest: 100 times 130 gives 51, and 255 leaves the other channel
    // unchanged.
    const auto channel = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {channel(first.r, second.r), channel(first.g, second.g), channel(first.b, second.b),
            channel(first.a, second.a)};
}

Gradient::Gradient(std::initializer_list<Color> colors) {
    // Three colours stand at 0, 0.5 and 1. At least one gap is counted, so a single colour stands
    // at 0.
    const double gaps = std::max(1.0, static_cast<double>(colors.size()) - 1);
    for (const Color color : colors) stops.push_back({static_cast<double>(stops.size()) / gaps, color});
}

Gradient Gradient::withStops(std::vector<Stop> stops) {
    Gradient gradient;
    gradient.stops = std::move(stops);
    return gradient;
}

Color Gradient::at(double position) const {
    if (stops.empty()) return white;
    if (position <= stops.front().position) return stops.front().color;
    // The stops must ascend. Two at the same position make a hard edge: the earlier one answers
    // for that position, so the empty gap is never divided by.
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const Stop& above = stops[i - 1];
        const Stop& below = stops[i];
        if (position <= below.position) {
            return mix(above.color, below.color, (position - above.position) / (below.position - above.position));
        }
    }
    return stops.back().color;
}

}  // namespace bingo
