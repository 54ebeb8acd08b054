// What the `main` of every program does: options, configuration, the real services and the frame loop.
#pragma once

#include <functional>
#include <string>

#include "screens/config.hpp"
#include "stage/stage.hpp"

namespace bingo::app {

struct Program {
    // Also the name of its default data folder.
    std::string name;
    // One sentence for --help.
    std::string purpose;
    std::function<ScreenBuilder(Config)> screens;
};

// Runs until the show quits, the window is closed or SIGTERM or SIGINT arrives, and gives the exit status.
int run(const Program& program, int argc, const char* const* argv);

}  // namespace bingo::app
