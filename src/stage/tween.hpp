// The properties that a timeline can move.
#pragma once

#include <optional>

#include "stage/widgets.hpp"

namespace bingo {

// Written `Fade{0, 1}`, or `Fade{1}` to go there from wherever the property is.
template <class Owner, class Value, Value Owner::*member>
struct Track {
    using Target = Owner;
    static constexpr auto property = member;

    explicit Track(Value end) : to(end) {}
    Track(Value start, Value end) : from(start), to(end) {}

    std::optional<Value> from;
    Value to;
};

using Fade = Track<Object, double, &Object::alpha>;
// In degrees, clockwise.
using Turn = Track<Object, double, &Object::rotation>;
// Away from its place in the layout: `Move{{0, 80}, {0, 0}}`, or `Move{Vec2{0, 80}}`.
using Move = Track<Object, Vec2, &Object::offset>;
using Stretch = Track<Object, Vec2, &Object::scale>;
using Tint = Track<Graphic, Color, &Graphic::color>;

struct Scale : Stretch {
    explicit Scale(double end) : Stretch(Vec2{end, end}) {}
    Scale(double start, double end) : Stretch({start, start}, {end, end}) {}
};

inline double mix(double from, double to, double t) {
    return std::lerp(from, to, t);
}

inline Vec2 mix(Vec2 from, Vec2 to, double t) {
    return {mix(from.x, to.x, t), mix(from.y, to.y, t)};
}

// For properties that switch rather than glide.
template <class Value>
Value mix(const Value& from, const Value& to, double t) {
    return t < 1 ? from : to;
}

}  // namespace bingo
