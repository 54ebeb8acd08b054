// What the builder of a screen is given.
#pragma once

#include "screens/config.hpp"
#include "stage/object.hpp"

namespace bingo {

struct Screen {
    int number;
    Object& root;
    const Config& config;
    // Half-size textures, a still backdrop and few particles.
    bool light;
    // The cloud panel rather than the classic layout.
    bool cloud;

    // For shared pieces on a screen that is a theatre in both layouts.
    Screen inClassicLook() const { return {number, root, config, light, false}; }
};

}  // namespace bingo
