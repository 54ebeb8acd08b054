// What the wizard and the form accept as a server word.
#pragma once

#include <string_view>

#include "feed/address.hpp"

namespace bingo {

inline bool isAcceptedServerWord(std::string_view word) {
    constexpr std::size_t shortest = 2;
    return word.size() >= shortest && isServerWord(word);
}

}  // namespace bingo
