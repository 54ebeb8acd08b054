/*
 * Paints plates and arcs pixel by pixel from the distance to their outlines. Each distance becomes
 * a share of coverage that blends premultiplied colours, which makes the edges smooth. A shadow
 * can make a plate's texture larger than the plate, and the texture's corner records the offset.
 * plateEnds has to agree with paintPlate on radius, rim and shadow, or plates drawn in pieces
 * would show joins.
 */
#include "platform/draw/shapes.hpp"

namespace bingo::platform {
namespace {

constexpr double keylineWidth = 1.25;
// A shadow has faded out at this many times its blur.
constexpr double shadowReach = 2.25;

double length(Vec2 vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

// How much of a pixel lies inside an edge that is `distance` away, negative being inside.
int coverage(double distance) {
    return static_cast<int>(std::clamp(0.5 - distance, 0.0, 1.0) * 255);
}

// The distance to a rounded rectangle around the origin.
struct Outline {
    Vec2 half;
    double upperRadius;
    double lowerRadius;

    double operator()(Vec2 point) const {
        const double radius = std::min({point.y < 0 ? upperRadius : lowerRadius, half.x, half.y});
        // Measured from the centre of the corner's circle: with half sizes 50 and 20 and radius
        // 10, the point (50, 0) gives (10, -10), and the larger part less the radius is 0, so it
        // lies on the edge.
        const Vec2 beyond{std::abs(point.x) - half.x + radius, std::abs(point.y) - half.y + radius};
        return (beyond.x > 0 && beyond.y > 0 ? length(beyond) : std::max(beyond.x, beyond.y)) - radius;
    }
};

// `coverage` of `inner`, the rest of `outer`. Unlike laying one over the other, it suits colours that are not opaque.
std::uint32_t inlay(std::uint32_t inner, std::uint32_t outer, std::uint32_t share) {
    if (share == 0 || share == 255) return share == 0 ? outer : inner;
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        result |= ((inner >> shift & 0xFF) * share + (outer >> shift & 0xFF) * (255 - share)) / 255 << shift;
    }
    return result;
}

double shadowSpread(const Plate& plate, double scale) {
    // With a shadow this is at least half a pixel, since paintPlate divides by it.
    return plate.shadow.color.a > 0 ? std::max(0.5, plate.shadow.blur * scale * shadowReach) : 0;
}

}  // namespace

Texture paintPlate(const Plate& plate, int width, int height, double scale) {
    const Outline outline{Vec2{width, height} * 0.5, plate.radius * scale,
                          plate.lowerRadius.value_or(plate.radius) * scale};
    const double spread = shadowSpread(plate, scale);
    const double drop = spread > 0 ? plate.shadow.drop * scale : 0;
    // With a height of 100, a spread of 6 and a drop of 4, the area runs from -2 to 110.
    const PixelRect area = PixelRect::touchedBy({-spread, std::min(0.0, drop - spread), width + 2 * spread,
                                                 height + std::max(0.0, spread - drop) + std::max(0.0, spread + drop)});
    const double border = plate.border * scale;
    const double keyline = plate.keyline.a > 0 ? keylineWidth * scale : 0;

    Bitmap bitmap(area.width(), area.height());
    for (int y = 0; y < bitmap.height; ++y) {
        const double down = area.top + y + 0.5;
        const std::uint32_t fill = premultiplied(plate.fill.at((down - border) / (height - 2 * border)));
        const std::uint32_t edge = border > 0 ? premultiplied(plate.edge.at(down / height)) : fill;
        const std::uint32_t line = over(premultiplied(plate.keyline), edge);
        std::uint32_t* row = bitmap.row(y);
        // Outline, shadow and gradients are the same to the left and right, so half is worked out
        // and mirrored, and an odd width includes its middle column.
        for (int x = 0; x < (bitmap.width + 1) / 2; ++x) {
            const Vec2 point = Vec2{area.left + x + 0.5, down} - outline.half;
            const double distance = outline(point);
            std::uint32_t pixel = inlay(edge, line, keyline > 0 ? coverage(distance + keyline * 0.6) : 255);
            if (border > 0) {
                // The inner line straddles the border's inner edge: at scale 1, a border of 4 and
                // a keyline of 1.25 put it between 3.375 and 4.625 pixels in, and the fill takes
                // over from there.
                if (keyline > 0) pixel = inlay(line, pixel, coverage(distance + border - keyline / 2));
                pixel = inlay(fill, pixel, coverage(distance + border + keyline / 2));
            }
            pixel = inlay(pixel, 0, coverage(distance));
            if (spread > 0 && pixel >> 24 != 0xFF) {
                // The shadow has half its strength on its own edge and goes from full to nothing
                // within one spread on either side.
                const double t = std::clamp(0.5 - outline(point - Vec2{0, drop}) / (2 * spread), 0.0, 1.0);
                const double density = t * t * t * (t * (6 * t - 15) + 10);
                pixel = over(pixel, premultiplied(plate.shadow.color, static_cast<int>(density * 255)));
            }
            row[x] = row[bitmap.width - 1 - x] = pixel;
        }
    }
    return Texture(std::move(bitmap), {area.left, area.top});
}

int plateEnds(const Plate& plate, int height, double scale) {
    const double radius = std::min(std::max(plate.radius, plate.lowerRadius.value_or(0)) * scale, height / 2.0);
    const double rim = (plate.border + keylineWidth) * scale;
    return static_cast<int>(std::ceil(std::max({radius, rim, shadowSpread(plate, scale)}))) + 1;
}

Texture paintArc(const Arc& arc, int width, int height, double scale) {
    const double half = arc.thickness * scale / 2;
    const double radius = std::min(width, height) / 2.0 - half;
    const double turn = radians(360 * arc.sweep);
    const Vec2 first{0, -radius};
    const Vec2 last = Vec2{std::sin(turn), -std::cos(turn)} * radius;
    const auto withinSweep = [&](Vec2 point) {
        const bool afterFirst = point.x >= 0;
        const bool beforeLast = point.x * last.y - point.y * last.x >= 0;
        // Up to half a turn both tests must hold; beyond that either is enough. At 0.75 the last
        // point is on the left, and only the upper left quarter fails both.
        return arc.sweep <= 0.5 ? afterFirst && beforeLast : afterFirst || beforeLast;
    };

    Bitmap bitmap(width, height);
    for (int y = 0; y < height && arc.sweep > 0; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 point{x + 0.5 - width / 2.0, y + 0.5 - height / 2.0};
            double distance = std::abs(length(point) - radius);
            if (distance > half + 2) {
                // A step of one pixel changes the distance by at most one, so this many can be
                // passed over without missing the ring.
                x += static_cast<int>(distance - half - 2);
                continue;
            }
            // Outside the sweep the nearer end point counts instead, which rounds both ends.
            if (!withinSweep(point)) distance = std::min(length(point - first), length(point - last));
            bitmap.row(y)[x] = 0x01010101U * coverage(distance - half);
        }
    }
    return Texture(std::move(bitmap));
}

}  // namespace bingo::platform
