#include "platform/file_contents.hpp"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace bingo::platform {

std::optional<std::string> contentsOf(const std::filesystem::path& file, std::size_t most) {
    std::error_code missing;
    const std::size_t size = std::filesystem::file_size(file, missing);
    if (missing) return std::nullopt;
    std::string bytes(std::min(size, most), '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace bingo::platform
