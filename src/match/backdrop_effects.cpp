/*
 * Picks a backdrop's look once at the start from the hour, then scrolls it and turns the sky from
 * the stage clock.
 */
#include "match/backdrop_effects.hpp"

#include "feed/match_feed.hpp"
#include "stage/stage.hpp"

namespace bingo {

void Parallax::onStart() {
    constexpr double daySpeed = 0.01;
    constexpr double dayLight = 1.7;
    constexpr double nightLight = 1.0;
    // The time is in seconds of the day, so between(6, 18) holds above 21600 and below 64800.
    const auto between = [](double fromHour, double toHour) {
        constexpr double hour = 3600;
        return LoadingData::horarioAtualStatic > fromHour * hour && LoadingData::horarioAtualStatic < toHour * hour;
    };

    renderer = object().get<Surface>();
    const bool day = between(6, 18);
    if (!day && !between(18, 23) && !between(0, 6)) return;
    scrollSpeed = day ? daySpeed : nightSpeed;
    ambientLight->intensity = day ? dayLight : nightLight;
    renderer->material = day ? dayMaterial : nightMaterial;
}

void Parallax::onFrame(double /*frameTime*/) {
    // The remainder keeps the offset below one texture width: at 0.03, second 50 gives 1.5 and so
    // 0.5.
    renderer->material->textureOffset = {std::fmod(stage().clock() * scrollSpeed, 1), 0};
}

void RotatingSky::onFrame(double /*frameTime*/) {
    Sky::Instance->material->rotation = stage().clock() * RotateSpeed;
}

}  // namespace bingo
