/*
 * Picks the televisions out of the table of displays, by list or by name; the phone is passed over
 * in both, so asking for "phone" throws.
 */
#include "soak/displays.hpp"

#include <algorithm>
#include <stdexcept>

namespace bingo::soak {

std::vector<std::string> televisionKinds() {
    std::vector<std::string> names;
    for (const Display& display : displays) {
        if (!display.phone) names.emplace_back(display.name);
    }
    return names;
}

const Display& televisionKind(std::string_view name) {
    const auto found =
        std::ranges::find_if(displays, [&](const Display& kind) { return !kind.phone && name == kind.name; });
    if (found == displays.end()) throw std::invalid_argument("no television is of the kind " + std::string(name));
    // Refers into the constant table, so it stays valid throughout the run.
    return *found;
}

}  // namespace bingo::soak
