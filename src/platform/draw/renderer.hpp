// Turns what a stage draws into quads. Whatever is at rest gets a texture of its exact size in pixels, placed on whole
// pixels, so that it is sharp and a plain copy.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/draw/art.hpp"
#include "platform/draw/texture_cache.hpp"
#include "platform/draw/typesetter.hpp"
#include "stage/stage.hpp"

namespace bingo::platform {

// From layout units to the pixels of an output, letterboxed.
Transform viewFor(int width, int height);

class Renderer : private Canvas {
public:
    Renderer(const std::filesystem::path& assets, Crew& crew);

    // From back to front; valid until the next call.
    const std::vector<Quad>& render(Stage& stage, int width, int height);
    const TextureCache& textures() const { return cache_; }

private:
    // Where a pose falls on the output.
    struct Placement {
        // Its box, in the pixels that its textures are made for.
        int width;
        int height;
        double scale;
        // From those pixels to the output's.
        Transform transform;
        PixelRect clip;
        std::uint32_t tint;
    };

    void sprite(const Sprite& sprite, Color tint, const Cover& cover, const Pose& pose) override;
    void text(const Label& label, const Pose& pose) override;

    std::optional<Placement> place(const Pose& pose, Vec2 size, Color tint) const;
    void plate(const Sprite& sprite, const Placement& where);
    void nineSlice(const Sprite& sprite, double margin, const Placement& where);
    void tiled(const Sprite& sprite, const Cover& cover, const Placement& where);
    PictureSize naturalSize(const Sprite& sprite);
    const Texture& picture(const Sprite& sprite, int width, int height);
    void add(const Texture& texture, const Placement& where);
    void add(const Texture& texture, const PixelRect& source, const Box& target, const Placement& where);

    Crew& crew_;
    ArtFolder art_;
    Typesetter typesetter_;
    TextureCache cache_;
    std::vector<Quad> quads_;
    TextureQuality quality_ = TextureQuality::full;
    int screen_ = -1;
    Transform view_;
};

}  // namespace bingo::platform
