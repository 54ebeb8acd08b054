// Points, boxes and transforms in layout units: 1920 by 1080, x to the right, y downwards.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bingo {

// Lets layouts mix whole and fractional numbers in one pair of braces.
template <class T>
concept Number = std::is_arithmetic_v<T>;

// Does the plane arithmetic of the layout with vectors, boxes and affine maps. Vectors combine
// component by component, so the product of two scales each axis on its own. A map is built from
// origin, scale and angle and chained with *; calling it maps a point, while direction() leaves
// out the origin. A box may end up with a negative size, which counts as empty.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto across, Number auto down) : x(across), y(down) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Vec2&) const = default;
};

// A rectangle by its top-left corner and its size.
struct Box {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    constexpr Box() = default;
    constexpr Box(Number auto left, Number auto top, Number auto width, Number auto height)
        : x(left), y(top), w(width), h(height) {}
    static constexpr Box around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }

    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    constexpr Vec2 size() const { return {w, h}; }
    constexpr Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    constexpr Box inset(double across, double down) const {
        return {x + across, y + down, w - 2 * across, h - 2 * down};
    }
    constexpr Box inset(double margin) const { return inset(margin, margin); }
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    // The left and top edges belong to the box and the right and bottom ones do not, so a point on
    // the border between two adjoining boxes is in just one.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    // Boxes that do not meet give a negative size, so test the result with empty(): spans 0 to 10
    // and 15 to 20 give left 15 and width 10 - 15 = -5.
    constexpr Box intersection(const Box& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }
    bool operator==(const Box&) const = default;
};

inline constexpr Box wholeScreen{0, 0, 1920, 1080};

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// An affine map: where the two unit vectors and the origin end up.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales, turns clockwise, then moves.
    static Transform of(Vec2 origin, Vec2 scale, double degrees = 0) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, origin};
        const double cos = std::cos(radians(degrees));
        const double sin = std::sin(radians(degrees));
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, origin};
    }

    Vec2 direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
    // The map that applies `inner` first.
    Transform operator*(const Transform& inner) const {
        // The axes are directions and must not pick up the outer origin; the inner origin is a
        // point and takes the whole map.
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
    double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    Transform inverse() const {
        // Needs a determinant other than 0, so no scale of 0. Example: scale 2 with origin {10, 0}
        // gives axes of length 0.5 and origin {-5, 0}, which takes {14, 0} back to {2, 0}.
        const double factor = 1 / determinant();
        Transform result{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor, {}};
        result.origin = result.direction(origin) * -1;
        return result;
    }
    // Neither turned nor mirrored.
    bool upright() const { return xAxis.y == 0 && yAxis.x == 0 && xAxis.x > 0 && yAxis.y > 0; }
    Box bounds(const Box& box) const {
        // Both sides of a turned box can reach along each axis, hence the sums of absolute parts:
        // 100 by 50 turned by 90 degrees takes up about 50 by 100.
        const Vec2 across = xAxis * box.w;
        const Vec2 down = yAxis * box.h;
        return Box::around((*this)(box.centre()),
                           {std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)});
    }
};

}  // namespace bingo
