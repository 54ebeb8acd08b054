/*
 * Cuts texts by bytes but moves each cut back to the start of a character, so that none is split.
 */
#include "stage/strings.hpp"

namespace bingo {

std::string_view firstBytes(std::string_view text, std::size_t bytes) {
    if (bytes >= text.size()) return text;
    while (bytes > 0 && continuesCharacter(text[bytes])) --bytes;
    return text.substr(0, bytes);
}

std::string_view withoutLastCharacter(std::string_view text) {
    // One byte less lands inside a longer last character, and the cut then moves to its start:
    // "aé", 3 bytes, becomes "a".
    return text.empty() ? text : firstBytes(text, text.size() - 1);
}

std::string withLineBreaks(std::string text, std::string_view mark) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        text.replace(at, mark.size(), "\n");
    }
    return text;
}

}  // namespace bingo
