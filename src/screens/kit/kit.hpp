// The whole kit: the pieces that all screens are built from. Boxes are measured from the parent's top-left corner.
#pragma once

#include "screens/kit/backdrops.hpp"
#include "screens/kit/ball.hpp"
#include "screens/kit/bindings.hpp"
#include "screens/kit/card.hpp"
#include "screens/kit/controls.hpp"
#include "screens/kit/effects.hpp"
#include "screens/kit/lights.hpp"
#include "screens/kit/plates.hpp"
#include "screens/kit/text.hpp"
#include "screens/kit/theatre.hpp"
