/*
 * Turns the command line into Options, filling in a default data folder under the user's own when
 * none is given. Help and version requests are answered here and give nothing back, while bad
 * options leave as exceptions for the caller to report.
 */
#include "app/options.hpp"

#include <cstdlib>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <pwd.h>
#include <unistd.h>

namespace bingo::app {
namespace {

namespace fs = std::filesystem;

// Tries the XDG variable, then HOME, then the password database. A relative or empty path in a
// variable is passed over, as it would depend on the working folder.
fs::path userDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return data;
    if (const char* home = std::getenv("HOME"); home && *home == '/') return fs::path(home) / ".local/share";
    if (const passwd* user = getpwuid(getuid())) return fs::path(user->pw_dir) / ".local/share";
    throw std::runtime_error("there is no home folder, so --data-dir is needed");
}

}  // namespace

std::optional<Options> readOptions(const std::string& program, const std::string& purpose, int argc,
                                   const char* const* argv) {
    Options options;
    CLI::App parser(purpose, program);
    parser.set_version_flag("--version", program + " " BINGO_VERSION);
    parser.add_option("--config", options.configFile, "The operator's configuration, in TOML")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    parser
        .add_option("--data-dir", options.dataFolder,
                    "Where settings, pictures and the advert are kept (default: ~/.local/share/" + program + ")")
        ->option_text("DIR");
    parser.add_flag("--windowed", options.windowed, "A window instead of the full screen");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        parser.exit(answered);
        return std::nullopt;
    }

    // A folder for each program, since the stored device kind differs between them.
    if (options.dataFolder.empty()) options.dataFolder = userDataFolder() / program;
    // With an error code the test gives false for a path that does not exist, so a folder still to
    // be created is accepted.
    if (std::error_code unknown; fs::is_regular_file(options.dataFolder, unknown)) {
        throw std::runtime_error("--data-dir: " + options.dataFolder.native() + " is not a folder");
    }
    return options;
}

}  // namespace bingo::app
