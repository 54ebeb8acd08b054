/*
 * Passes each component's wish on to the stage. Texture quality is one shared value, so the
 * component that wakes last decides it.
 */
#include "setup/device_services.hpp"

#include "stage/stage.hpp"

namespace bingo {

void ExitBingo::onStart() {
    stage().services().device.keepAwake();
}

void ExitBingo::onFrame(double /*frameTime*/) {
    if (stage().pressed(Key::back)) stage().services().device.quit();
}

void TextureQualFull::onWake() {
    stage().textureQuality = TextureQuality::full;
}

void TextureQualHalf::onWake() {
    stage().textureQuality = TextureQuality::half;
}

}  // namespace bingo
