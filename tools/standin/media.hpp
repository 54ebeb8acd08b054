// The pictures and videos that the server publishes.
#pragma once

#include <optional>
#include <string>

#include "standin/options.hpp"
#include "standin/reply.hpp"

namespace bingo::standin {

// Where a file of the media folder lies, for a test that opens it without the server.
std::string mediaPath(const std::string& file);

// Nothing when the medium is withdrawn or its file cannot be read.
std::optional<Reply> serveMedium(const Medium& medium);

}  // namespace bingo::standin
