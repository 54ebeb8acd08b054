// Confetti, coins and sparks. Each is an emitter to change at will and hand to addParticles.
#pragma once

#include "screens/kit/look.hpp"
#include "screens/kit/palette.hpp"
#include "stage/particles.hpp"

namespace bingo::kit {

// A strip just above the screen, for whatever rains down.
inline constexpr Box aboveScreen{0, -60, wholeScreen.w, 40};

// Paper that falls from aboveScreen until it is stopped.
Emitter confettiRain(Detail detail);
// One shot of paper, up and outwards from a small box.
Emitter confettiBurst(Detail detail);
// Coins thrown up from a small box until it is stopped.
Emitter coinFountain(Detail detail);
// Glints that come and go all over a box until it is stopped.
Emitter twinkles(Detail detail);
// One shot of sparks in all directions from a small box.
Emitter sparkBurst(Detail detail);

// It waits for play().
Particles& addParticles(Object& parent, const Box& source, Emitter emitter);

}  // namespace bingo::kit
