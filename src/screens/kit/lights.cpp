/*
 * Places bulbs along rounded outlines and builds the marquees, signs and ring that carry them.
 * addBulbs has the positions worked out once by bulbPlaces, which walks the outline with
 * alongOutline, and gives them to a Bulbs widget that paints them whenever it is drawn. Which
 * bulbs are dark follows from the stage clock alone, so marquees on one stage change in step and
 * no widget keeps a timer.
 */
#include "screens/kit/lights.hpp"

#include <vector>

#include "screens/kit/plates.hpp"
#include "screens/kit/text.hpp"
#include "stage/stage.hpp"

namespace bingo::kit {
namespace {

// One bulb in three is dark and the gap moves on twice a second, so each bulb blinks once in a second and a half.
constexpr std::size_t chaseLength = 3;
constexpr double chaseStep = 0.5;
// The picture of a bulb, glow included, in radii of its glass.
constexpr double bulbPicture = 6;

// The point `distance` clockwise along a rounded outline that is centred on the origin.
Vec2 alongOutline(Vec2 size, double radius, double distance) {
    const double corner = radians(90) * radius;
    Vec2 half = size * 0.5;
    // Each pass covers one straight side and the quarter circle after it, turned so that this side
    // is on top, and takes their lengths off the distance. There is no stop after four sides
    // because bulbPlaces also asks for points beyond a full lap; the fifth pass is the top again.
    for (int side = 0;; ++side) {
        const Transform turn = Transform::of({}, {1, 1}, 90.0 * side);
        const double straight = 2 * (half.x - radius);
        if (distance <= straight) return turn({distance - straight / 2, -half.y});
        distance -= straight;
        // With a radius of 0 the corner has no length and this branch is never taken, so nothing
        // is divided by 0.
        if (distance < corner) {
            const double angle = distance / radius;
            return turn(Vec2{half.x - radius, radius - half.y} + Vec2{std::sin(angle), -std::cos(angle)} * radius);
        }
        distance -= corner;
        // Seen from the next side, width and height change places.
        half = {half.y, half.x};
    }
}

// Spread evenly from the middle of the top, in a number that keeps them symmetrical and lets the chase close.
std::vector<Vec2> bulbPlaces(Vec2 size, double radius, double spacing) {
    constexpr double group = 2 * chaseLength;
    // A radius over half a side would give the straight parts a negative length.
    radius = std::min({radius, size.x / 2, size.y / 2});
    // The four sides lose two radii each, 8 in all, and the four corners make up one full circle.
    const double length = 2 * (size.x + size.y) - 8 * radius + radians(360) * radius;
    // A multiple of 6, and at least 6. An outline of 600 by 300 with radius 50 is about 1714 long;
    // a spacing of 35 asks for 49 bulbs, which becomes 48, about 35.7 apart.
    const double count = group * std::max(1.0, std::round(length / spacing / group));
    std::vector<Vec2> places;
    places.reserve(static_cast<std::size_t>(count));
    for (int bulb = 0; bulb < count; ++bulb) {
        // Distances count from the left end of the top's straight part, so this start is the
        // middle of the top.
        places.push_back(alongOutline(size, radius, size.x / 2 - radius + length * bulb / count));
    }
    return places;
}

class Bulbs : public Widget {
public:
    Bulbs(std::vector<Vec2> places, double bulbRadius, Detail detail)
        : places_(std::move(places)), size_(std::round(bulbRadius * bulbPicture)), chasing_(detail == Detail::full) {}

    void draw(Canvas& canvas, const Pose& pose) override {
        // At a clock of 1.2 the gap is 2, and bulbs 2, 5, 8 and so on are dark.
        const auto gap = static_cast<std::size_t>(stage().clock() / chaseStep) % chaseLength;
        Pose own = pose;
        own.size = {size_, size_};
        for (std::size_t bulb = 0; bulb < places_.size(); ++bulb) {
            // Each place goes through the transform of the pose, so the bulbs move and turn with
            // their object.
            own.transform.origin = pose.transform(places_[bulb]);
            canvas.sprite(chasing_ && bulb % chaseLength == gap ? unlit_ : lit_, white, {}, own);
        }
    }

private:
    std::vector<Vec2> places_;
    double size_;
    bool chasing_;
    Sprite lit_ = "theatre/bulb-lit";
    Sprite unlit_ = "theatre/bulb-unlit";
};

}  // namespace

Object& addBulbs(Object& parent, const Box& outline, double radius, double spacing, double bulbRadius, Detail detail) {
    Object& bulbs = parent.child("bulbs", outline);
    bulbs.add<Bulbs>(bulbPlaces(outline.size(), radius, spacing), bulbRadius, detail);
    return bulbs;
}

Marquee addMarquee(Object& parent, const Box& box, Detail detail, const MarqueeStyle& style) {
    const double trim = std::clamp(std::round(style.band / 6), 3.0, 5.0);
    Object& root = parent.child("marquee", box);
    root.add<Image>(goldFrame(style.radius, {rgb(0x9A1526), rgb(0x5C0815)}, trim));

    Object& inside = root.child("inside", root.area().inset(style.band));
    // The inner corners lose the width of the band to stay concentric with the outer ones, but
    // keep a radius of 8.
    inside.add<Image>(Plate{.radius = std::max(8.0, style.radius - style.band),
                            .fill = style.face,
                            .border = trim - 1,
                            .edge = fill::trim});

    // Halfway between the trim and the inner face: a band of 24 has a trim of 4, so the bulbs run
    // 14 inside the edge.
    const double middle = (style.band + trim) / 2;
    addBulbs(root, root.area().inset(middle), std::max(0.0, style.radius - middle), style.band * 1.45, style.band / 4,
             detail);
    return {root, inside};
}

Label& addSign(Object& parent, const Box& box, std::string words, Detail detail, Gradient face) {
    // A sign 120 high has a band of 20, which leaves 80 inside and gives letters of size 66.
    const double band = std::clamp(std::round(box.h * 0.17), 16.0, 28.0);
    const MarqueeStyle style{.radius = std::min(70.0, box.h * 0.42), .band = band, .face = std::move(face)};
    Object& inside = *addMarquee(parent, box, detail, style).inside;
    return addLabel(inside, inside.area().inset(24, 0), std::move(words), signText(std::round(inside.area().h * 0.82)));
}

Object& addRing(Object& parent, const Box& box, Detail detail) {
    constexpr int bulbs = 24;
    // The rim is drawn 420 across, in a picture of 460 that also holds its shadow.
    const double unit = box.w / 420;
    Object& ring = parent.child("ring", box);
    addImage(ring, ring.area().inset(24 * unit), bar({rgb(0x1D040C), rgb(0x4A0E20), rgb(0x1D040C)}, pill));
    addImage(ring, ring.area().inset(-20 * unit), "theatre/ring");
    const Box track = ring.area().inset(16 * unit);
    // The circumference of the track is divided by 24, a multiple of 6 already, so bulbPlaces
    // arrives at that very number.
    addBulbs(ring, track, pill, radians(180) * track.w / bulbs, 7.5 * unit, detail);
    return ring;
}

Image& addGlow(Object& parent, const Box& box, Color color) {
    return addImage(parent, box, "fx/glow", color);
}

Image& addRays(Object& parent, const Box& box, Color color) {
    return addImage(parent, box, "fx/rays", color);
}

}  // namespace bingo::kit
