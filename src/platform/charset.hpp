// Turns the body of a text reply into UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace bingo::platform {

// Reads `body` in the character set that the content type names, or as UTF-8 if it names none that is known. A byte
// that makes no sense becomes U+FFFD, so that one bad name does not cost a whole document. A byte-order mark is
// dropped.
std::string toUtf8(std::string body, std::string_view contentType);

}  // namespace bingo::platform
