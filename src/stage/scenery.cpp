/*
 * Draws each backdrop as a single sprite; the sky's turn and the light's strength go into a copy
 * of the pose.
 */
#include "stage/scenery.hpp"

namespace bingo {

void Surface::draw(Canvas& canvas, const Pose& pose) {
    if (!material || !material->texture) return;
    canvas.sprite(material->texture, white, {.tile = tile, .scroll = material->textureOffset}, pose);
}

void Sky::draw(Canvas& canvas, const Pose& pose) {
    Pose turned = pose;
    // The remainder keeps the angle within one turn however far the rotation has run: 725 degrees
    // become 5.
    turned.transform = pose.transform * Transform::of({}, {1, 1}, std::fmod(material->rotation, 360));
    canvas.sprite(material->texture, color, {}, turned);
}

void Light::draw(Canvas& canvas, const Pose& pose) {
    Pose lit = pose;
    // Intensity 1 halves the alpha, and 3 counts as 2.
    lit.alpha *= std::clamp(intensity / 2, 0.0, 1.0);
    canvas.sprite(glow, color, {}, lit);
}

}  // namespace bingo
