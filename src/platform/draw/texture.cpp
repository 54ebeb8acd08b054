/*
 * Keeps a texture's pixels together with running totals that tell whether a region is opaque,
 * clear or mixed. The constructor lays out the totals from the size alone, and fill, at once or
 * later, takes the bitmap and works them out for cells of 16 by 16 pixels. coverage then needs
 * four lookups for each kind, however large the region is.
 */
#include "platform/draw/texture.hpp"

namespace bingo::platform {
namespace {

constexpr int cell = 16;

std::uint64_t texturesMade = 0;

constexpr int cellsFor(int pixels) {
    return (pixels + cell - 1) / cell;
}

}  // namespace

// The totals have an extra first row and column that stay zero, so regions at the top and left
// edges need no special case.
Texture::Texture(int width, int height, Vec2 topLeft)
    : id(++texturesMade),
      corner(topLeft),
      whole_{0, 0, width, height},
      stride_(cellsFor(width) + 1),
      counts_(static_cast<std::size_t>(stride_) * (cellsFor(height) + 1)) {}

Texture::Texture(std::shared_ptr<const Bitmap> bitmap, Vec2 topLeft) : Texture(bitmap->width, bitmap->height, topLeft) {
    fill(std::move(bitmap));
}

std::size_t Texture::bytes() const {
    return sizeof(std::uint32_t) * whole_.width() * whole_.height() + sizeof(Counts) * counts_.size() + sizeof *this;
}

// The bitmap must have the size given at construction, since the totals were laid out for it.
void Texture::fill(std::shared_ptr<const Bitmap> bitmap) {
    bitmap_ = std::move(bitmap);
    for (int row = 0; row < cellsFor(bitmap_->height); ++row) {
        Counts inRow;
        for (int column = 0; column + 1 < stride_; ++column) {
            const PixelRect part =
                PixelRect{column * cell, row * cell, (column + 1) * cell, (row + 1) * cell} & whole();
            std::uint32_t any = 0;
            std::uint32_t every = 0xFFFFFFFF;
            for (int y = part.top; y < part.bottom; ++y) {
                const std::uint32_t* pixels = bitmap_->row(y);
                for (int x = part.left; x < part.right; ++x) {
                    any |= pixels[x];
                    every &= pixels[x];
                }
            }
            inRow.clear += any == 0 ? 1 : 0;
            inRow.opaque += every >> 24 == 0xFF ? 1 : 0;
            // Each total takes in the cells above and to the left, its own included: the total
            // above plus this row so far.
            const Counts& above = counts_[row * stride_ + column + 1];
            counts_[(row + 1) * stride_ + column + 1] = {above.clear + inRow.clear, above.opaque + inRow.opaque};
        }
    }
}

Texture::Coverage Texture::coverage(const PixelRect& part) const {
    if (part.empty()) return Coverage::clear;
    // The part is widened to whole cells, so columns 10 to 20 are judged by 0 to 32. A uniform
    // part can therefore count as mixed, but opaque holds for all of it.
    const PixelRect cells{part.left / cell, part.top / cell, cellsFor(part.right), cellsFor(part.bottom)};
    const auto all = [&](int Counts::*kind) {
        const auto upTo = [&](int column, int row) { return counts_[row * stride_ + column].*kind; };
        return upTo(cells.right, cells.bottom) - upTo(cells.left, cells.bottom) - upTo(cells.right, cells.top) +
                   upTo(cells.left, cells.top) ==
               cells.width() * cells.height();
    };
    if (all(&Counts::opaque)) return Coverage::opaque;
    return all(&Counts::clear) ? Coverage::clear : Coverage::mixed;
}

}  // namespace bingo::platform
