// Where the art, the sound and the fonts are.
#pragma once

#include <filesystem>

namespace bingo::platform {

// Beside the program in a build folder, or under ../share/bingo in an installed tree.
std::filesystem::path assetFolder();

}  // namespace bingo::platform
