// What the wizard and the form have in common: countries, headings, cards, the selector frame and the bar of hints.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "screens/kit/kit.hpp"

namespace bingo::start {

struct Country {
    const char* name;
    const char* flag;
};

// In the order of their numbers, from 1.
inline constexpr std::array<Country, 3> countries{{
    {"Brasil", "setup/flag-brazil"},
    {"Angola", "setup/flag-angola"},
    {"Peru", "setup/flag-peru"},
}};

inline constexpr Color softWhite = rgb(0xC9E4FF);
inline constexpr Color dimEdge = rgb(0x3A62A8);
inline constexpr Color cardEdge = rgb(0x6F9AD8);
inline constexpr Color nightBlue = rgb(0x081A44);

Label& addHeading(Object& parent, double middle, std::string text);
Object& addCard(Object& parent, const Box& box);
// A glowing band of bulbs that stands just outside the box.
Object& addSelectorFrame(Object& parent, const Box& around);

struct Hint {
    std::vector<kit::KeyLegend> keys;
    std::string caption;
};

// Says which keys to press, along the bottom of the screen.
void addHintBar(Object& parent, const std::vector<Hint>& hints);

}  // namespace bingo::start
