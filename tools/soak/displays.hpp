// The kinds of display that the soak tries: the television's four, and the phone.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "rig/rig.hpp"

namespace bingo::soak {

struct Display {
    const char* name;
    rig::Layout layout;
    bool light;
    bool phone;
};

inline constexpr std::array displays{
    Display{"cloud", rig::Layout::cloud, false, false}, Display{"classic", rig::Layout::classic, false, false},
    Display{"cloud light", rig::Layout::cloud, true, false},
    Display{"classic light", rig::Layout::classic, true, false}, Display{"phone", rig::Layout::classic, false, true}};

// The names of the television's kinds.
std::vector<std::string> televisionKinds();

// Throws std::invalid_argument for a name that is not one of those.
const Display& televisionKind(std::string_view name);

}  // namespace bingo::soak
