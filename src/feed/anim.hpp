// The parameter through which rules steer nearly every animation, and the values of it that many animations share.
// Any other parameter or value is added to this namespace by the header of the rule that sets it.
#pragma once

namespace bingo::anim {

// What to do next.
inline constexpr const char* NextAnim = "NextAnim";

inline constexpr int atRest = 0;
inline constexpr int curtainsOpen = 1;
inline constexpr int curtainsClose = 2;

}  // namespace bingo::anim
