// The panel that tells how the remote control works the replay selection.
#pragma once

#include "stage/object.hpp"

namespace bingo::replay {

Object& addRemoteHelp(Object& parent, const Box& box);

}  // namespace bingo::replay
