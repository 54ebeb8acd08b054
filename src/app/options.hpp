// The command line that all the programs share.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bingo::app {

struct Options {
    // Empty for the built-in configuration.
    std::filesystem::path configFile;
    std::filesystem::path dataFolder;
    bool windowed = false;
};

// Nothing when it has answered --help or --version. Throws std::runtime_error, with one line, for a bad option.
std::optional<Options> readOptions(const std::string& program, const std::string& purpose, int argc,
                                   const char* const* argv);

}  // namespace bingo::app
