// Small operations on UTF-8 texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bingo {

constexpr bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

// Any byte of a character but its first.
constexpr bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// At most `bytes` of the text, in whole characters.
std::string_view firstBytes(std::string_view text, std::size_t bytes);
std::string_view withoutLastCharacter(std::string_view text);

// For a caption in which `mark` stands for a line break.
std::string withLineBreaks(std::string text, std::string_view mark);

}  // namespace bingo
