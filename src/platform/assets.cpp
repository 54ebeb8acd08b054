/*
 * Finds the asset folder from the program's own path, so that the working directory does not
 * matter.
 */
#include "platform/assets.hpp"

namespace bingo::platform {

std::filesystem::path assetFolder() {
    const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path installed = home.parent_path() / "share/bingo";
    return std::filesystem::exists(home / "assets") ? home / "assets" : installed;
}

}  // namespace bingo::platform
