/*
 * Builds what stands behind a screen: a single picture, or a landscape with a day and a night
 * version. Both versions of the landscape exist from the start, and the material on the hills
 * decides which one is active. Changing the hour therefore means giving the hills the other
 * material, not touching the groups.
 */
#include "screens/kit/backdrops.hpp"

#include <array>

#include "screens/kit/bindings.hpp"

namespace bingo::kit {
namespace {

// From top to bottom the sky covers y 0 to 580, the hills 400 to 740, and the ground 570 to the
// lower edge. Sky and ground thus overlap by 10, behind the hills.
constexpr Box skyBox{0, 0, wholeScreen.w, 580};
constexpr Box hillsBox{0, 400, wholeScreen.w, 340};
// It starts well under the hills, so that no seam opens at any output size.
constexpr Box groundBox{0, 570, wholeScreen.w, wholeScreen.h - 570};

struct Scenery {
    const char* sky;
    const char* hills;
    Color ground;
    const char* disc;
    double discSize;
};

constexpr Scenery byDay{"land/day-sky", "land/day-hills", rgb(0x1F6E38), "land/sun", 360};
constexpr Scenery byNight{"land/night-sky", "land/night-hills", rgb(0x110F34), "land/moon", 240};

Object& addScenery(Object& parent, const Scenery& scenery, Detail detail, Vec2 discAt) {
    Object& group = parent.child("scenery");
    addImage(group, skyBox, scenery.sky);
    addImage(group, Box::around(discAt, {scenery.discSize, scenery.discSize}), scenery.disc);
    addImage(group, groundBox, Plate{.fill = scenery.ground});
    // On a light screen the hills are a plain image in each group and change with it. Otherwise
    // the one shared Surface of addLandscape() shows them.
    if (detail == Detail::light) addImage(group, hillsBox, scenery.hills);
    return group;
}

// Each call makes a new material, so day and night are different pointers, which the comparison in
// addLandscape() relies on.
std::shared_ptr<Material> hillsMaterial(const Scenery& scenery) {
    return std::make_shared<Material>(Material{.texture = scenery.hills});
}

}  // namespace

Sprite backdropPicture(Backdrop backdrop) {
    // The order must match the enumerators of Backdrop, whose value is the index: green is 0 and
    // deepBlue is 4.
    constexpr std::array art{"land/green", "land/red", "land/orange", "sky/clouds", "sky/deep-blue"};
    return art.at(static_cast<std::size_t>(backdrop));
}

Image& addBackdrop(Object& parent, Backdrop backdrop) {
    return parent.child("backdrop").add<Image>(backdropPicture(backdrop));
}

Landscape addLandscape(Object& parent, Hour hour, Detail detail, Vec2 sunOrMoon) {
    Object& root = parent.child("landscape");
    Object& day = addScenery(root, byDay, detail, sunOrMoon);
    Object& night = addScenery(root, byNight, detail, sunOrMoon);

    // The halo is 360 wide at either hour, as wide as the sun and 60 wider than the 240 moon on
    // each side.
    auto& light = root.child("light", Box::around(sunOrMoon, {360, 360})).add<Light>("fx/glow");
    light.color = cream.withAlpha(0.3);

    auto& hills = root.child("hills", hillsBox).add<Surface>();
    Landscape landscape{root, hills, hillsMaterial(byDay), hillsMaterial(byNight), light};
    hills.material = hour == Hour::day ? landscape.day : landscape.night;
    // Even when switched off, the surface keeps its material, because keepHour reads the hour from
    // it.
    hills.enabled = detail == Detail::full;

    // Compares pointers, so any material other than the day's own counts as night, even one with
    // the same texture. The objects are captured by reference and must outlive the binding.
    const auto keepHour = [&day, &night, &hills, dayMaterial = landscape.day] {
        day.active = hills.material == dayMaterial;
        night.active = !day.active;
    };
    // This direct call makes the groups right at once; the binding below takes care of later
    // changes.
    keepHour();
    follow(root, keepHour);
    return landscape;
}

}  // namespace bingo::kit
