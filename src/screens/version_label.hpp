// The small print that tells a technician how a device is set up.
#pragma once

#include "stage/widgets.hpp"

namespace bingo {

// A label that reads like "BR-00/25-1.0" once its screen has opened.
Label& addVersionLabel(Object& parent, const Box& box, TextStyle style);

}  // namespace bingo
