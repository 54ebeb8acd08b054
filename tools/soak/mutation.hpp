// Spoils a reply in ways that a reader will mostly still get through, so that the damage reaches the screens.
#pragma once

#include <string>

#include "standin/dice.hpp"

namespace bingo::soak {

// Gives a few members of a JSON text odd values, or takes them away.
void mutateDocument(std::string& json, standin::Dice& dice);

// Changes a few bytes, or cuts the end off.
void mutateBytes(std::string& bytes, standin::Dice& dice);

}  // namespace bingo::soak
