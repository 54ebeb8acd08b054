// Draws quads without a graphics card. The screen is cut into tiles; a tile is painted only when what shows in it has
// changed, and only from the frontmost quad that covers it whole.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw/crew.hpp"
#include "platform/draw/sampling.hpp"

namespace bingo::platform {

// Pixels that belong to someone else.
struct Framebuffer {
    std::uint32_t* pixels;
    int width;
    int height;
    // In pixels.
    int stride;

    bool operator==(const Framebuffer&) const = default;
};

class Compositor {
public:
    explicit Compositor(Crew& crew) : crew_(crew) {}

    // Brings the target from the previous frame to this one, and gives the parts that changed.
    const std::vector<PixelRect>& compose(const std::vector<Quad>& quads, const Framebuffer& target);
    // The target no longer holds the previous frame.
    void forget() { target_ = {}; }

private:
    struct Tile {
        PixelRect area;
        // What shows in it, from front to back.
        std::vector<const Sampler*> layers = {};
        bool covered = false;
        std::uint64_t content = 0;
        std::uint64_t painted = 1;
    };

    void cutIntoTiles();
    void distribute(const Sampler& sampler, std::uint64_t content);
    void paintChanges();
    void paint(const Tile& tile) const;
    void noteChanged(const PixelRect& area);

    Crew& crew_;
    Framebuffer target_{};
    int columns_ = 0;
    std::vector<Tile> tiles_;
    std::vector<std::uint64_t> contents_;
    std::vector<Sampler> samplers_;
    std::vector<PixelRect> changed_;
};

}  // namespace bingo::platform
