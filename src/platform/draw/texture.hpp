// A bitmap made ready to draw, and one use of it in a frame.
#pragma once

#include <memory>
#include <vector>

#include "platform/draw/pixels.hpp"

namespace bingo::platform {

class Texture {
public:
    enum class Coverage { clear, mixed, opaque };

    explicit Texture(std::shared_ptr<const Bitmap> bitmap, Vec2 topLeft = {});
    explicit Texture(Bitmap bitmap, Vec2 topLeft = {})
        : Texture(std::make_shared<Bitmap>(std::move(bitmap)), topLeft) {}
    // Quads can be made of it at once; `fill` must give it a bitmap of that size before they are drawn.
    Texture(int width, int height, Vec2 topLeft = {});
    void fill(std::shared_ptr<const Bitmap> bitmap);

    const Bitmap& bitmap() const { return *bitmap_; }
    PixelRect whole() const { return whole_; }
    std::size_t bytes() const;
    // Of a part of the bitmap; `mixed` when in doubt.
    Coverage coverage(const PixelRect& part) const;

    // No two textures ever share one.
    const std::uint64_t id;
    // Its top-left corner, in pixels from that of the box it was made for: shadows reach out, and text lies inside.
    const Vec2 corner;
    // The copy that a graphics card holds, which goes when the texture does.
    mutable std::shared_ptr<void> uploaded;

private:
    // Of the cells above and to the left.
    struct Counts {
        int clear = 0;
        int opaque = 0;
    };

    std::shared_ptr<const Bitmap> bitmap_;
    PixelRect whole_;
    int stride_;
    std::vector<Counts> counts_;
};

struct Quad {
    const Texture* texture;
    // The part of the texture, and the map from the texture's pixels to the screen's.
    PixelRect source;
    Transform transform;
    // The pixels of the screen that it may change.
    PixelRect area;
    // Premultiplied.
    std::uint32_t tint;
};

}  // namespace bingo::platform
