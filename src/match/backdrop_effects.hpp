// What moves behind a screen: a backdrop that scrolls by day or by night, and a turning sky.
#pragma once

#include <memory>

#include "stage/scenery.hpp"

namespace bingo {

// Goes on the object of a Surface. From 23:00 to midnight, and at the instants between day and night, the backdrop
// keeps the look that it was built with.
class Parallax : public Component {
public:
    static constexpr double nightSpeed = 0.03;

    void onStart() override;
    void onFrame(double frameTime) override;

    // Texture widths a second.
    double scrollSpeed = 0;
    Ref<Light> ambientLight;
    std::shared_ptr<Material> dayMaterial;
    std::shared_ptr<Material> nightMaterial;
    Ref<Surface> renderer;
};

class RotatingSky : public Component {
public:
    void onFrame(double frameTime) override;

    // Degrees a second.
    double RotateSpeed = 1.2;
};

}  // namespace bingo
