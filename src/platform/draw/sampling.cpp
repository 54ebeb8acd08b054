/*
 * Fetches the colours of a quad for short runs of screen pixels, with as little work as its
 * transform allows. The constructor sorts the quad into one of four ways, and coverage and row act
 * on that choice through a pointer, so the quad must outlive the sampler unchanged. Scaled and
 * turned rows walk the texture in fixed-point steps and blend neighbouring pixels, four screen
 * pixels at a time. They write whole groups, so the room can be filled a little past the requested
 * count.
 */
#include "platform/draw/sampling.hpp"

#include "platform/draw/lanes.hpp"

namespace bingo::platform {
namespace {

using lanes::Four;

// Positions in a texture have sixteen bits after the point, and count from the centre of its first pixel.
constexpr int one = 1 << 16;

// The limits keep a walk within 32 bits: 16000 pixels of position plus 64 steps of 200 make 28800,
// and 28800 times 65536 is about 1.89 billion, below the 2.15 billion that an int can hold.
int fixedStep(double length) {
    return static_cast<int>(std::clamp(length, -200.0, 200.0) * one);
}

// Half a pixel is taken off because centres lie at .5: coordinate 1.25 becomes 49152, which is
// pixel 0 with 192 parts in 256 of its neighbour.
int fixedPosition(double coordinate) {
    return static_cast<int>(std::clamp(coordinate - 0.5, -16000.0, 16000.0) * one);
}

// The weights of the second neighbours, for four positions a step apart.
lanes::Halves weights(int position, int step) {
    const Four positions = lanes::all(position) + Four{0, 1, 2, 3} * static_cast<std::uint32_t>(step);
    return lanes::spread(positions >> 8 & 0xFF);
}

void enlargeRow(const std::uint32_t* source, int u, int step, int count, Sampler::Row& room) {
    for (int i = 0; i < count; i += 4, u += 4 * step) {
        const std::array at{u >> 16, (u + step) >> 16, (u + 2 * step) >> 16, (u + 3 * step) >> 16};
        const auto four = [&](const std::uint32_t* row) {
            return Four{row[at[0]], row[at[1]], row[at[2]], row[at[3]]};
        };
        lanes::store(&room[i], lanes::blend(four(source), four(source + 1), weights(u, step)));
    }
}

// The same for exactly twice the size, which is how half-size textures and the advert are shown.
void doubleRow(const std::uint32_t* source, int u, int count, Sampler::Row& room) {
    const auto everyOther = [](const std::uint32_t* from, int position) {
        from += position >> 16;
        return lanes::blend(lanes::load(from), lanes::load(from + 1), weights(position, 0));
    };
    // Eight screen pixels use up four of the source. The even ones share one fraction and the odd
    // ones another, half a pixel on, so one weight serves each set before the shuffles put them
    // back in order.
    for (int i = 0; i < count; i += 8, source += 4) {
        const Four even = everyOther(source, u);
        const Four odd = everyOther(source, u + one / 2);
        lanes::store(&room[i], __builtin_shufflevector(even, odd, 0, 4, 1, 5));
        lanes::store(&room[i + 4], __builtin_shufflevector(even, odd, 2, 6, 3, 7));
    }
}

bool isWhole(double number) {
    return number == std::floor(number);
}

}  // namespace

Sampler::Sampler(const Quad& quad) : quad_(&quad), toTexture_(quad.transform.inverse()) {
    const Transform& map = quad.transform;
    if (!map.upright()) return;
    // Rows match one to one only without vertical scaling and with a whole offset. What is upright
    // but fails this is scaled; what is not upright has already left with its initial way, turned.
    const bool sameRows = map.yAxis.y == 1 && isWhole(map.origin.y);
    if (sameRows && map.xAxis.x == 1 && isWhole(map.origin.x)) {
        way_ = Way::direct;
    } else {
        way_ = sameRows && quad.source.width() == 1 ? Way::column : Way::scaled;
    }
}

PixelRect Sampler::pixelsUnder(const PixelRect& part) const {
    // Blending also reads the neighbouring pixels, hence the extra pixel on each side.
    if (way_ == Way::scaled || way_ == Way::turned)
        return PixelRect::touchedBy(toTexture_.bounds(part.box()).inset(-1));
    const int x = static_cast<int>(quad_->transform.origin.x);
    const int y = static_cast<int>(quad_->transform.origin.y);
    if (way_ == Way::column) return {quad_->source.left, part.top - y, quad_->source.right, part.bottom - y};
    return {part.left - x, part.top - y, part.right - x, part.bottom - y};
}

Texture::Coverage Sampler::coverage(const PixelRect& part) const {
    const PixelRect read = pixelsUnder(part);
    const PixelRect inside = read & quad_->source;
    const Texture::Coverage coverage = quad_->texture->coverage(inside);
    // Opaque pixels still let the background through when the tint is not opaque, or when a turned
    // quad reads past its source, where it is clear. A scaled quad repeats its edge there and
    // stays opaque.
    const bool seeThrough = quad_->tint >> 24 != 0xFF || (way_ == Way::turned && inside != read);
    return coverage == Texture::Coverage::opaque && seeThrough ? Texture::Coverage::mixed : coverage;
}

const std::uint32_t* Sampler::row(int x, int y, int count, Row& room) const {
    const Bitmap& bitmap = quad_->texture->bitmap();
    const Vec2 origin = quad_->transform.origin;
    switch (way_) {
        // The origin is whole in this way, so the casts lose nothing. The result points into the
        // bitmap, and the room is left untouched.
        case Way::direct: return bitmap.row(y - static_cast<int>(origin.y)) + (x - static_cast<int>(origin.x));
        case Way::column: room.fill(bitmap.row(y - static_cast<int>(origin.y))[quad_->source.left]); break;
        case Way::scaled: scaledRow(x, y, count, room); break;
        case Way::turned: turnedRow(x, y, count, room); break;
    }
    return room.data();
}

// Beyond its edges the source repeats them, so that pieces meet without a seam.
void Sampler::scaledRow(int x, int y, int count, Row& room) const {
    const Bitmap& bitmap = quad_->texture->bitmap();
    const PixelRect& source = quad_->source;
    const Vec2 start = toTexture_({x + 0.5, y + 0.5});
    const int step = fixedStep(toTexture_.xAxis.x);
    const int v = fixedPosition(start.y);
    // A quarter pixel above the centre of row 0 the shift gives -1, and the next row is 0. With a
    // source that starts at 0, clamping makes both the top row, so blending them changes nothing.
    const std::uint32_t* upper = bitmap.row(std::clamp(v >> 16, source.top, source.bottom - 1));
    const std::uint32_t* lower = bitmap.row(std::clamp((v >> 16) + 1, source.top, source.bottom - 1));
    const lanes::Halves down = weights(v, 0);
    const auto column = [&](int at) { return std::clamp(at, source.left, source.right - 1); };
    int u = fixedPosition(start.x);

    // When enlarging, the two rows are blended once for each pixel of the source instead of twice for each of ours.
    if (step <= one) {
        std::array<std::uint32_t, longestRow + 8> between;  // NOLINT(*-member-init)
        const int first = u >> 16;
        u &= one - 1;
        // Counts the source pixels that the last group of eight can touch, and one more neighbour.
        // At a step of exactly one, 64 pixels need up to 65, stored as 68 in groups of four, which
        // is why the buffer is longer than a row.
        const int needed = ((u + ((count - 1) | 7) * step) >> 16) + 2;
        for (int i = 0; i < needed; i += 4) {
            const int at = first + i;
            const auto four = [&](const std::uint32_t* row) {
                if (at >= source.left && at + 4 <= source.right) return lanes::load(row + at);
                return Four{row[column(at)], row[column(at + 1)], row[column(at + 2)], row[column(at + 3)]};
            };
            lanes::store(&between[i], lanes::blend(four(upper), four(lower), down));
        }
        return step == one / 2 ? doubleRow(between.data(), u, count, room)
                               : enlargeRow(between.data(), u, step, count, room);
    }
    for (int i = 0; i < count; i += 4, u += 4 * step) {
        const auto blended = [&](int next) {
            const auto at = [&](int lane) { return column(((u + lane * step) >> 16) + next); };
            const auto four = [&](const std::uint32_t* row) {
                return Four{row[at(0)], row[at(1)], row[at(2)], row[at(3)]};
            };
            return lanes::blend(four(upper), four(lower), down);
        };
        lanes::store(&room[i], lanes::blend(blended(0), blended(1), weights(u, step)));
    }
}

// Beyond its edges the source is clear, which smooths them.
void Sampler::turnedRow(int x, int y, int count, Row& room) const {
    const Bitmap& bitmap = quad_->texture->bitmap();
    const PixelRect& source = quad_->source;
    const Vec2 start = toTexture_({x + 0.5, y + 0.5});
    const int du = fixedStep(toTexture_.xAxis.x);
    const int dv = fixedStep(toTexture_.xAxis.y);
    int u = fixedPosition(start.x);
    int v = fixedPosition(start.y);

    // `pairs` gives a pixel and its right-hand neighbour, side by side.
    const auto fill = [&](const auto& pairs) {
        for (int i = 0; i < count; i += 4, u += 4 * du, v += 4 * dv) {
            const lanes::Halves across = weights(u, du);
            const auto blendedRow = [&](int below) {
                const auto lane = [&](int n) { return pairs((u + n * du) >> 16, ((v + n * dv) >> 16) + below); };
                const auto first = reinterpret_cast<Four>(lanes::TwoPairs{lane(0), lane(1)});
                const auto second = reinterpret_cast<Four>(lanes::TwoPairs{lane(2), lane(3)});
                // Left and right pixels alternate in the pairs, so the shuffles gather the four
                // left ones and the four right ones for a single blend.
                return lanes::blend(__builtin_shufflevector(first, second, 0, 2, 4, 6),
                                    __builtin_shufflevector(first, second, 1, 3, 5, 7), across);
            };
            lanes::store(&room[i], lanes::blend(blendedRow(0), blendedRow(1), weights(v, dv)));
        }
    };
    const auto holds = [&](int column, int row) {
        return column >= source.left && column < source.right && row >= source.top && row < source.bottom;
    };
    const auto wellInside = [&](int steps) {
        const int column = (u + steps * du) >> 16;
        const int row = (v + steps * dv) >> 16;
        return holds(column, row) && holds(column + 1, row + 1);
    };
    const std::uint32_t* pixels = bitmap.pixels.data();
    const std::ptrdiff_t width = bitmap.width;
    // The positions lie on a straight line and the source is a rectangle, so if both ends are
    // inside, everything between them is too, and no pixel needs its own test. The far end is that
    // of the last whole group: for 6 pixels it is step 7.
    if (wellInside(0) && wellInside((count - 1) | 3)) {
        fill([=](std::ptrdiff_t column, std::ptrdiff_t row) { return lanes::pair(pixels + row * width + column); });
    } else {
        const auto pixel = [&](int column, int row) { return holds(column, row) ? pixels[row * width + column] : 0; };
        fill([&](int column, int row) {
            return lanes::pair(std::array{pixel(column, row), pixel(column + 1, row)}.data());
        });
    }
}

}  // namespace bingo::platform
