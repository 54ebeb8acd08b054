// Reads a quad's texture along a row of the screen.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/draw/texture.hpp"

namespace bingo::platform {

class Sampler {
public:
    static constexpr int longestRow = 64;
    using Row = std::array<std::uint32_t, longestRow>;

    explicit Sampler(const Quad& quad);

    // What the quad does to this part of its area.
    Texture::Coverage coverage(const PixelRect& part) const;
    // The pixels that fall on `count` of the screen's from (x, y) on: in `room`, or straight from the texture.
    const std::uint32_t* row(int x, int y, int count, Row& room) const;

    const Quad& quad() const { return *quad_; }

private:
    // From the cheapest to the dearest.
    enum class Way { direct, column, scaled, turned };

    PixelRect pixelsUnder(const PixelRect& part) const;
    void scaledRow(int x, int y, int count, Row& room) const;
    void turnedRow(int x, int y, int count, Row& room) const;

    const Quad* quad_;
    Transform toTexture_;
    Way way_ = Way::turned;
};

}  // namespace bingo::platform
