// What lies behind everything else on a screen.
#pragma once

#include <memory>

#include "screens/kit/look.hpp"
#include "screens/kit/palette.hpp"
#include "stage/scenery.hpp"

namespace bingo::kit {

enum class Backdrop { green, red, orange, clouds, deepBlue };

// Each is a picture of the whole screen.
Sprite backdropPicture(Backdrop backdrop);
Image& addBackdrop(Object& parent, Backdrop backdrop);

enum class Hour { day, night };

struct Landscape {
    Ref<Object> root;
    // The strip of hills, on an object of its own. The sky and the ground follow whichever material it is given.
    Ref<Surface> hills;
    std::shared_ptr<Material> day;
    std::shared_ptr<Material> night;
    // The halo of the sun or the moon.
    Ref<Light> light;
};

// Sky, sun or moon, and hills with their horizon near y 500. On a light screen the hills ignore any scrolling.
Landscape addLandscape(Object& parent, Hour hour, Detail detail, Vec2 sunOrMoon = {1010, 140});

}  // namespace bingo::kit
