// Easing curves: each maps the time gone, 0 to 1, to the way covered.
#pragma once

#include <cmath>
#include <numbers>

namespace bingo {

using Ease = double (*)(double);

namespace ease {

inline double linear(double t) {
    return t;
}

inline double in(double t) {
    return t * t * t;
}

inline double out(double t) {
    return 1 - in(1 - t);
}

inline double inOut(double t) {
    return (1 - std::cos(t * std::numbers::pi)) / 2;
}

// Draws back before it goes.
inline double inBack(double t) {
    return t * t * (2.7 * t - 1.7);
}

// Overshoots and settles.
inline double outBack(double t) {
    return 1 - inBack(1 - t);
}

// There and back again, for pulses.
inline double swell(double t) {
    return inOut(2 * t);
}

// Out and back `times` times, dying away.
template <int times>
double wobble(double t) {
    return std::sin(2 * std::numbers::pi * times * t) * (1 - t);
}

}  // namespace ease
}  // namespace bingo
