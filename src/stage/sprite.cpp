#include "stage/sprite.hpp"

#include "stage/fingerprint.hpp"

namespace bingo {
namespace {

// An arc follows a clock; steps of a quarter of a degree look smooth and spare most of the redrawing.
constexpr double arcSteps = 1440;

std::uint64_t bitmapsMade = 0;

}  // namespace

Sprite::Sprite(std::string art) : key_(Fingerprint::of(art)), source_(std::make_shared<Source>(std::move(art))) {}

Sprite::Sprite(Plate plate)
    : key_(Fingerprint::of(plate.radius, plate.fill, plate.border, plate.edge, plate.keyline, plate.shadow.color,
                           plate.shadow.blur, plate.shadow.drop, plate.lowerRadius.value_or(-1))),
      source_(std::make_shared<Source>(std::move(plate))) {}

Sprite::Sprite(Arc arc) {
    arc.sweep = std::round(std::clamp(arc.sweep, 0.0, 1.0) * arcSteps) / arcSteps;
    key_ = Fingerprint::of(arc.thickness, arc.sweep);
    source_ = std::make_shared<Source>(arc);
}

Sprite::Sprite(std::shared_ptr<const Bitmap> bitmap) {
    if (!bitmap) return;
    key_ = Fingerprint::of(++bitmapsMade);
    source_ = std::make_shared<Source>(std::move(bitmap));
}

}  // namespace bingo
