// The colours and gradients of the show, in its two looks.
#pragma once

#include <array>

#include "stage/color.hpp"

namespace bingo::kit {

// One for each fifteen numbers: red, orange, yellow, green, blue, purple.
inline constexpr std::array ballColors{rgb(0xE8322E), rgb(0xFF8A12), rgb(0xF7CE1B),
                                       rgb(0x1FAE4E), rgb(0x1E78F0), rgb(0x9440E0)};

// Text of the classic look.
inline constexpr Color cream = rgb(0xFFF5DC);
inline constexpr Color gold = rgb(0xFFD257);
inline constexpr Color paleGold = rgb(0xFFE08A);
inline constexpr Color ink = rgb(0x24090F);
inline constexpr Color dustyRose = rgb(0xB4848A);

// Text of the cloud look.
inline constexpr Color navy = rgb(0x0A2150);
inline constexpr Color paleBlue = rgb(0xA9E0FF);
inline constexpr Color royalBlue = rgb(0x0E4FB4);
inline constexpr Color dustyBlue = rgb(0x7F9FD0);

// Lines, lights and shades.
inline constexpr Color brass = rgb(0xC8902C);
inline constexpr Color skyEdge = rgb(0x8FD3FF);
inline constexpr Color amber = rgb(0xFFC040);
inline constexpr Color warmLight = rgb(0xFFC860);
inline constexpr Color dimmer = rgb(0x0C0208).withAlpha(0.68);

namespace fill {

// The classic look.
inline const Gradient trim = Gradient::withStops(
    {{0, rgb(0xFFF3B8)}, {0.25, rgb(0xF4C44C)}, {0.55, rgb(0xB87818)}, {0.8, rgb(0xEDB940)}, {1, rgb(0x96580E)}});
inline const Gradient goldFace{rgb(0xFFF2AE), rgb(0xFFD257), rgb(0xF3A621)};
inline const Gradient wine{rgb(0x4A0E20), rgb(0x22060F)};
inline const Gradient wineBar{rgb(0x5E162A), rgb(0x420D1C)};
inline const Gradient red{rgb(0xB01A2B), rgb(0x690A19)};
inline const Gradient ivory{rgb(0xFFFBEE), rgb(0xF3E0B4)};

// The prize tiers.
inline const Gradient kuadra{rgb(0x174E9E), rgb(0x0B2658)};
inline const Gradient kina{rgb(0x5A22A4), rgb(0x2A0C58)};
inline const Gradient keno{rgb(0xB01A2B), rgb(0x5C0815)};
inline const Gradient acumulado{rgb(0x4A1C8C), rgb(0x220A4A)};
inline const Gradient donation{rgb(0x0F5E3C), rgb(0x06331F)};

// The cloud look.
inline const Gradient deepBlue{rgb(0x123A80), rgb(0x0A2150)};
inline const Gradient blueBar{rgb(0x1D54AC), rgb(0x17458F)};
inline const Gradient lightBar{rgb(0xFFFFFF), rgb(0xD8EDFF)};
inline const Gradient sunshine{rgb(0xFFE680), rgb(0xFFC629)};

// The ball being drawn, in both looks.
inline const Gradient currentBall{rgb(0xDC2A1E), rgb(0xB0100F)};

}  // namespace fill
}  // namespace bingo::kit
