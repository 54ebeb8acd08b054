/*
 * Describes particle effects as plain Emitter values and attaches them to an object. Each recipe
 * writes its figures for a full screen and passes them through thinned as the last step, so the
 * reduction applies to finished numbers. Both confetti effects start from paper and change only
 * amounts and motion. An emitter does nothing by itself until addParticles hands it to a
 * component.
 */
#include "screens/kit/effects.hpp"

namespace bingo::kit {
namespace {

// A light screen gets a quarter of the particles.
Emitter thinned(Emitter emitter, Detail detail) {
    constexpr int share = 4;
    if (detail == Detail::light) {
        // Burst, rate and limit shrink together, so twinkles go from 4 to 1 for the rate and from
        // 16 to 4 for the limit. Lifetime, size and speed stay, which keeps the motion the same.
        emitter.burst /= share;
        emitter.rate /= share;
        emitter.most /= share;
    }
    return emitter;
}

Emitter paper() {
    Emitter emitter{.sprites = {"fx/confetti-strip", "fx/confetti-strip", "fx/confetti-dot", "fx/confetti-diamond",
                                "fx/confetti-curl", "fx/star"},
                    .colors = {gold, gold, cream},
                    .most = 260,
                    .size = {28, 46},
                    .spin = {-200, 200},
                    .flutter = {0.2, 0.9}};
    // The six ball colours, each mixed 12% towards white, bring the list to nine entries.
    for (const Color color : ballColors) emitter.colors.push_back(mix(color, white, 0.12));
    return emitter;
}

}  // namespace

Emitter confettiRain(Detail detail) {
    Emitter emitter = paper();
    emitter.burst = 70;
    // Once the first burst is gone, 44 a second that live 5.5 s at most make about 242 pieces,
    // below the limit of 260 in paper.
    emitter.rate = 44;
    emitter.looping = true;
    emitter.lifetime = {4, 5.5};
    emitter.speed = {80, 520};
    // Centred on 180, which is downwards; the range of confettiBurst is centred on 0, which is
    // upwards.
    emitter.direction = {140, 220};
    emitter.gravity = 190;
    emitter.drag = 0.9;
    return thinned(emitter, detail);
}

Emitter confettiBurst(Detail detail) {
    Emitter emitter = paper();
    // No rate and no looping are set here, unlike in the rain, so the burst is the whole effect.
    emitter.burst = 140;
    emitter.lifetime = {2.4, 3.8};
    emitter.speed = {400, 1900};
    emitter.direction = {-80, 80};
    emitter.gravity = 560;
    emitter.drag = 2;
    return thinned(emitter, detail);
}

Emitter coinFountain(Detail detail) {
    return thinned({.sprites = {"fx/coin"},
                    .rate = 24,
                    .looping = true,
                    .most = 120,
                    .lifetime = {1.7, 2.2},
                    .size = {44, 76},
                    .speed = {650, 1050},
                    .direction = {-28, 28},
                    .spin = {-90, 90},
                    .flutter = {0.4, 1.1},
                    .gravity = 1100},
                   detail);
}

Emitter twinkles(Detail detail) {
    return thinned({.sprites = {"fx/spark"},
                    .colors = {white, cream, paleGold},
                    .rate = 4,
                    .looping = true,
                    .most = 16,
                    .lifetime = {0.9, 1.6},
                    .size = {28, 64},
                    .speed = {0, 10},
                    .fade = 0.7},
                   detail);
}

Emitter sparkBurst(Detail detail) {
    return thinned({.sprites = {"fx/spark", "fx/spark", "fx/star"},
                    .colors = {white, gold, paleGold},
                    .burst = 28,
                    .duration = 0.1,
                    .most = 64,
                    .lifetime = {0.6, 1.1},
                    .size = {20, 48},
                    .speed = {450, 1000},
                    .gravity = 200,
                    .drag = 3,
                    .fade = 0.6},
                   detail);
}

Particles& addParticles(Object& parent, const Box& source, Emitter emitter) {
    return parent.child("particles", source).add<Particles>(std::move(emitter));
}

}  // namespace bingo::kit
