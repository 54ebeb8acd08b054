// The replay selection's table: the entry, the twelve keys and the frame that moves over them.
#pragma once

#include "replays/replay_table.hpp"
#include "screens/kit/look.hpp"

namespace bingo::replay {

inline constexpr Vec2 keypadSize{1050, 846};

// Furnishes an object of `keypadSize` and gives `events` all that belongs to it. Its sign stands out 70 above.
void dressKeypad(Object& table, ReplayTableEvents& events, kit::Detail detail);

}  // namespace bingo::replay
