// Backdrops: materials, the surface and the sky that draw with them, and the light on them.
#pragma once

#include <memory>

#include "stage/widgets.hpp"

namespace bingo {

// Shared by everything that draws with it.
struct Material {
    Sprite texture;
    // In texture widths and heights; the texture repeats.
    Vec2 textureOffset = {};
    // In degrees; only a sky turns.
    double rotation = 0;
};

// Fills its box with its material's repeating texture.
class Surface : public Widget {
public:
    void draw(Canvas& canvas, const Pose& pose) override;

    std::shared_ptr<Material> material;
    // The size of one repeat; 0 stands for the box's own.
    Vec2 tile;
};

// Turns its material's texture about the centre of its box.
class Sky : public Graphic {
public:
    static inline Ref<Sky> Instance;

    explicit Sky(Sprite texture) { material->texture = std::move(texture); }
    void draw(Canvas& canvas, const Pose& pose) override;

    std::shared_ptr<Material> material = std::make_shared<Material>();
};

// A glow whose strength follows its intensity: none at 0, the sprite as it is at 2.
class Light : public Graphic {
public:
    explicit Light(Sprite shape) : glow(std::move(shape)) {}
    void draw(Canvas& canvas, const Pose& pose) override;

    Sprite glow;
    double intensity = 1;
};

}  // namespace bingo
