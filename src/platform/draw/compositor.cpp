/*
 * Turns a list of quads, the last in front, into pixels, and lists the rectangles that it
 * repainted. `compose` fingerprints each quad and stops early if neither target nor quads have
 * changed. Otherwise `distribute` hands the quads from front to back to the tiles that they show
 * in, and each tile gathers a fingerprint of its layers. `paintChanges` compares that with what
 * the tile last showed and has the crew paint those that differ.
 */
#include "platform/draw/compositor.hpp"

#include <utility>

#include "stage/fingerprint.hpp"

namespace bingo::platform {
namespace {

// No wider than a sampler's longest row, so that `paint` gets each line of a layer with one call.
constexpr int tileWidth = Sampler::longestRow;
constexpr int tileHeight = 32;
// Fewer are painted sooner than other threads are woken.
constexpr std::size_t tilesWorthSharing = 200;
constexpr std::size_t tilesInBatch = 16;
constexpr std::uint32_t opaqueBlack = 0xFF000000;

// Covers what `paint` takes from a quad. The texture counts by its id, not by its pixels, so other
// pixels under the same id would not cause a repaint.
std::uint64_t contentOf(const Quad& quad) {
    const auto edges = [](const PixelRect& rect) {
        return Fingerprint::of(rect.left, rect.top, rect.right, rect.bottom);
    };
    return Fingerprint::of(quad.texture->id, edges(quad.source), edges(quad.area), quad.transform.xAxis,
                           quad.transform.yAxis, quad.transform.origin, quad.tint);
}

}  // namespace

const std::vector<PixelRect>& Compositor::compose(const std::vector<Quad>& quads, const Framebuffer& target) {
    changed_.clear();
    std::vector<std::uint64_t> contents(quads.size());
    std::transform(quads.begin(), quads.end(), contents.begin(), contentOf);
    // New tiles have `painted` at 1 and `content` at 0, so that even a tile without layers differs
    // and is painted black once. `forget` leads here too, by making the next target differ.
    if (std::exchange(target_, target) != target) {
        cutIntoTiles();
    } else if (contents == contents_) {
        return changed_;
    }
    contents_ = std::move(contents);

    samplers_.clear();
    // All samplers are made before the first is distributed: tiles keep pointers to them, which a
    // growing vector would break.
    for (const Quad& quad : quads) samplers_.emplace_back(quad);
    for (std::size_t i = quads.size(); i-- > 0;) distribute(samplers_[i], contents_[i]);

    paintChanges();
    for (Tile& tile : tiles_) {
        // What was gathered now counts as painted, and gathering starts again from 0. The layers
        // go too, before the next frame clears the samplers that they point to.
        tile.painted = std::exchange(tile.content, 0);
        tile.layers.clear();
        tile.covered = false;
    }
    return changed_;
}

void Compositor::cutIntoTiles() {
    const PixelRect whole{0, 0, target_.width, target_.height};
    columns_ = (target_.width + tileWidth - 1) / tileWidth;
    tiles_.clear();
    for (int y = 0; y < target_.height; y += tileHeight) {
        for (int x = 0; x < target_.width; x += tileWidth) {
            tiles_.push_back({PixelRect{x, y, x + tileWidth, y + tileHeight} & whole});
        }
    }
}

void Compositor::distribute(const Sampler& sampler, std::uint64_t content) {
    const PixelRect area = sampler.quad().area & PixelRect{0, 0, target_.width, target_.height};
    if (area.empty()) return;
    for (int row = area.top / tileHeight; row * tileHeight < area.bottom; ++row) {
        for (int column = area.left / tileWidth; column * tileWidth < area.right; ++column) {
            Tile& tile = tiles_[row * columns_ + column];
            if (tile.covered) continue;
            const PixelRect part = tile.area & area;
            const Texture::Coverage coverage = sampler.coverage(part);
            // A part that shows nothing stays out of the fingerprint, so its movement alone
            // repaints no tile.
            if (coverage == Texture::Coverage::clear) continue;
            // An opaque part hides what lies behind only if it fills the tile; quads further back
            // then skip this tile.
            tile.covered = coverage == Texture::Coverage::opaque && part == tile.area;
            tile.layers.push_back(&sampler);
            tile.content = Fingerprint::of(tile.content, content);
        }
    }
}

void Compositor::paintChanges() {
    std::vector<const Tile*> due;
    for (const Tile& tile : tiles_) {
        if (tile.content == tile.painted) continue;
        due.push_back(&tile);
        noteChanged(tile.area);
    }
    // With 150 tiles due there is one batch, which `share` runs on this thread. With 450 there are
    // 29 batches of 16, the last holding 2. With none there is no job.
    const std::size_t batch = due.size() < tilesWorthSharing ? tilesWorthSharing : tilesInBatch;
    crew_.share((due.size() + batch - 1) / batch, [&](std::size_t index) {
        for (std::size_t i = index * batch; i < std::min(due.size(), (index + 1) * batch); ++i) paint(*due[i]);
    });
}

void Compositor::paint(const Tile& tile) const {
    const auto at = [&](int x, int y) { return target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.stride + x; };
    if (!tile.covered) {
        for (int y = tile.area.top; y < tile.area.bottom; ++y)
            std::fill_n(at(tile.area.left, y), tile.area.width(), opaqueBlack);
    }
    Sampler::Row room;
    for (auto layer = tile.layers.rbegin(); layer != tile.layers.rend(); ++layer) {
        const Quad& quad = (*layer)->quad();
        const PixelRect part = tile.area & quad.area;
        // In a covered tile the backmost layer is the opaque one that fills it, so its pixels can
        // be copied without blending. A copy ignores the tint, which must therefore be white.
        const bool replaces = tile.covered && layer == tile.layers.rbegin() && quad.tint == 0xFFFFFFFF;
        for (int y = part.top; y < part.bottom; ++y) {
            const std::uint32_t* pixels = (*layer)->row(part.left, y, part.width(), room);
            if (replaces) {
                std::copy_n(pixels, part.width(), at(part.left, y));
            } else {
                blendRow(at(part.left, y), pixels, part.width(), quad.tint);
            }
        }
    }
}

// Relies on tiles coming row by row from the left. Changed tiles in columns 2, 3 and 5 of a row
// give two rectangles.
void Compositor::noteChanged(const PixelRect& area) {
    if (!changed_.empty() && changed_.back().top == area.top && changed_.back().right == area.left) {
        changed_.back().right = area.right;
    } else {
        changed_.push_back(area);
    }
}

}  // namespace bingo::platform
