// The look of typing: input fields, their on-screen keyboards, and the rule that lights up when a text is refused.
#pragma once

#include <functional>
#include <string>

#include "screens/start/pieces.hpp"

namespace bingo::start {

enum class Keys { word, number };

struct KeyboardPlace {
    Object& parent;
    Box box;
    std::string title = {};
};

InputField& addField(Object& parent, const Box& box, Keys keys, const KeyboardPlace& keyboard);

// A line on what is accepted. Calling the result shakes the line and turns it gold for a moment.
std::function<void()> addRule(Object& parent, const Box& box, std::string rule, double textSize);

// How to work the keyboard with a remote control.
void addTypingHints(Object& parent);

}  // namespace bingo::start
