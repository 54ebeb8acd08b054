// What every screen asks of the device: to stay awake, to quit on the back key, and a size for its textures.
#pragma once

#include "stage/component.hpp"

namespace bingo {

class ExitBingo : public Component {
public:
    void onStart() override;
    void onFrame(double frameTime) override;
};

class TextureQualFull : public Component {
public:
    void onWake() override;
};

class TextureQualHalf : public Component {
public:
    void onWake() override;
};

}  // namespace bingo
