// Ties the look of an object to the state of the lobby, frame by frame.
#pragma once

#include <functional>

#include "stage/object.hpp"

namespace bingo::lobby {

using Condition = std::function<bool()>;

// Runs `update` in every frame in which `owner` is active.
void follow(Object& owner, std::function<void()> update);

// The object is active only while the condition holds.
void showWhile(Object& object, Condition condition);

// The same, but it rises and fades in, once whatever it replaces has had the time to fade out. This also smooths the
// changes for which the central panel resets an animation.
void easeInWhile(Object& object, Condition condition);

}  // namespace bingo::lobby
