#include "platform/console.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace bingo::platform {

void StandardError::line(std::string_view text) {
    // Some lines quote a server, which must not be able to forge further lines or steer the terminal.
    std::string whole(text);
    std::ranges::replace_if(
        whole, [](unsigned char letter) { return std::iscntrl(letter) != 0; }, ' ');
    whole += '\n';
    std::fwrite(whole.data(), 1, whole.size(), stderr);
}

}  // namespace bingo::platform
