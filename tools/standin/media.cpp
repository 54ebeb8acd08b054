/*
 * Reads a medium from disk into a reply, afresh on each call, so an exchanged file shows at the
 * next request.
 */
#include "standin/media.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace bingo::standin {

std::string mediaPath(const std::string& file) {
    // An absolute `file` replaces the folder altogether; that is how operator/ joins paths.
    return std::filesystem::path(BINGO_STANDIN_MEDIA) / file;
}

std::optional<Reply> serveMedium(const Medium& medium) {
    if (!medium.exists) return std::nullopt;
    const std::ifstream file(mediaPath(medium.file), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return Reply{.contentType = medium.file.ends_with(".mp4") ? "video/mp4" : "image/png", .body = bytes.str()};
}

}  // namespace bingo::standin
