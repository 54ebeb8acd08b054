// Reads a file into memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace bingo::platform {

// Its first `most` bytes. Nothing for a file that is missing or cannot be read.
std::optional<std::string> contentsOf(const std::filesystem::path& file, std::size_t most = std::string::npos);

}  // namespace bingo::platform
