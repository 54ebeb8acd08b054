/*
 * Rounds coordinates to whole pixels and does the arithmetic on premultiplied pixels, in which no
 * colour channel exceeds alpha. Blending rests on that rule: the front is added to the dimmed back
 * without a check for overflow. Rows are blended four pixels at a time through the lanes, and
 * single pixels go through the same arithmetic. Reduction works apart from this, with fractional
 * shares of source pixels.
 */
#include "platform/draw/pixels.hpp"

#include <array>

#include "platform/draw/lanes.hpp"

namespace bingo::platform {
namespace {

using lanes::Four;

// Without a call into the maths library. The limit is far outside any screen, and far inside an int.
int floorOf(double coordinate) {
    const double limited = std::clamp(coordinate, -1e6, 1e6);
    const int whole = static_cast<int>(limited);
    // The conversion cuts towards zero, which is too high for negative fractions: -2.5 becomes -2,
    // and then -3.
    return whole > limited ? whole - 1 : whole;
}

int ceilingOf(double coordinate) {
    return -floorOf(-coordinate);
}

// Ten pixels are done as two fours and two single ones. A single pixel is copied into all four
// lanes, so that nothing is read or written past the row and the result does not depend on its
// place there.
template <class Shade>
void blendShaded(std::uint32_t* target, const std::uint32_t* source, int count, const Shade& shade) {
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        lanes::store(target + x, lanes::over(shade(lanes::load(source + x)), lanes::load(target + x)));
    }
    for (; x < count; ++x) target[x] = lanes::over(shade(lanes::all(source[x])), lanes::all(target[x]))[0];
}

// The source pixels under one pixel of a reduced row or column, with their shares.
struct Footprint {
    int first;
    std::vector<float> shares;
};

std::vector<Footprint> footprints(int from, int to) {
    const double span = static_cast<double>(from) / to;
    std::vector<Footprint> all;
    for (int i = 0; i < to; ++i) {
        const double begin = i * span;
        // Rounding could put the last end just beyond the source, and a pixel that does not exist
        // would get a share.
        const double end = std::min<double>(begin + span, from);
        Footprint footprint{static_cast<int>(begin), {}};
        for (int at = footprint.first; at < end; ++at) {
            footprint.shares.push_back(
                static_cast<float>((std::min(at + 1.0, end) - std::max<double>(at, begin)) / span));
        }
        all.push_back(std::move(footprint));
    }
    return all;
}

}  // namespace

// A centre exactly on the left or top edge counts as inside, one on the right or bottom edge as
// outside. Boxes that meet at 2.5 thus share no pixel and leave no gap: one ends before pixel 2,
// the other begins with it.
PixelRect PixelRect::within(const Box& box) {
    const auto edge = [](double coordinate) { return ceilingOf(coordinate - 0.5); };
    return {edge(box.x), edge(box.y), edge(box.right()), edge(box.bottom())};
}

PixelRect PixelRect::touchedBy(const Box& box) {
    return {floorOf(box.x), floorOf(box.y), ceilingOf(box.right()), ceilingOf(box.bottom())};
}

int wholePixels(double length) {
    return std::max(1, floorOf(length + 0.5));
}

// Adding 127 before dividing by 255 rounds to the nearest. White with alpha 128 at coverage 128
// gets alpha 64 and 64 in each channel.
std::uint32_t premultiplied(Color color, int coverage) {
    const std::uint32_t alpha = (color.a * coverage + 127) / 255;
    const auto channel = [alpha](std::uint32_t value) { return (value * alpha + 127) / 255; };
    return alpha << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

void premultiply(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        // One more than alpha, so that an opaque pixel is multiplied by 256 and stays exactly as
        // it was. Red and blue share one multiplication: each product is at most 255 * 256, which
        // fits into its 16 bits.
        const std::uint32_t factor = (pixel >> 24) + 1;
        pixel = (pixel & 0xFF000000) | ((pixel & 0xFF00FF) * factor >> 8 & 0xFF00FF) |
                ((pixel & 0xFF00) * factor >> 8 & 0xFF00);
    }
}

std::uint32_t over(std::uint32_t front, std::uint32_t back) {
    return lanes::over(lanes::all(front), lanes::all(back))[0];
}

void blendRow(std::uint32_t* target, const std::uint32_t* source, int count, std::uint32_t tint) {
    if (tint == 0xFFFFFFFF) return blendShaded(target, source, count, [](Four pixels) { return pixels; });
    // Again one is added so that 255 changes nothing. A channel of 200 under a tint of 128 becomes
    // 200 * 129 / 256, which is 100.
    const lanes::Halves blueRed = lanes::blueAndRed(lanes::all(tint)) + 1;
    const lanes::Halves greenAlpha = lanes::greenAndAlpha(lanes::all(tint)) + 1;
    blendShaded(target, source, count, [=](Four pixels) { return lanes::scaled(pixels, blueRed, greenAlpha); });
}

// Works in two steps for each row of the result: the source rows under it are first added up by
// their shares, column by column, and those sums are then gathered across.
Bitmap reduced(const Bitmap& source, int width, int height) {
    const std::vector<Footprint> columns = footprints(source.width, width);
    const std::vector<Footprint> rows = footprints(source.height, height);
    Bitmap result(width, height);
    std::vector<float> sums(static_cast<std::size_t>(source.width) * 4);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0.0F);
        int sourceRow = rows[y].first;
        for (const float share : rows[y].shares) {
            const auto* channels = reinterpret_cast<const std::uint8_t*>(source.row(sourceRow++));
            for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += share * static_cast<float>(channels[i]);
        }
        auto* out = reinterpret_cast<std::uint8_t*>(result.row(y));
        for (const Footprint& column : columns) {
            // The half makes the cut to whole numbers below round to the nearest: 99.7 ends as
            // 100, and 255 stays 255.
            std::array<float, 4> pixel{0.5F, 0.5F, 0.5F, 0.5F};
            const float* sum = sums.data() + static_cast<std::ptrdiff_t>(column.first) * 4;
            for (const float share : column.shares) {
                for (float& channel : pixel) channel += share * *sum++;
            }
            for (const float channel : pixel) *out++ = static_cast<std::uint8_t>(channel);
        }
    }
    return result;
}

}  // namespace bingo::platform
