// Reads the operator's configuration file.
#pragma once

#include <filesystem>

#include "screens/config.hpp"

namespace bingo::app {

// Every key is optional. Throws std::runtime_error, with one line that names the line and the key, for anything bad
// or unknown.
Config readConfig(const std::filesystem::path& file);

}  // namespace bingo::app
