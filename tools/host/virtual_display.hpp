// An X display of a test's own, for real windows and real keys.
#pragma once

#include <algorithm>
#include <regex>

#include "host/child_process.hpp"

namespace bingo::host {

class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& size = "1280x720")
        : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", memory_.path(), "-screen", "0",
                   size + "x24"}) {
        // It picks a free number and, once it is ready, writes that on a line of its own.
        const std::regex numberLine("(^|\n)([0-9]+)\n");
        eventually([&] { return std::regex_search(server_.output(), numberLine) || !server_.running(); });
        const std::string output = server_.output();
        std::smatch found;
        if (!std::regex_search(output, found, numberLine)) throw std::runtime_error("Xvfb did not start: " + output);
        name_ = ":" + found.str(2);
    }

    // For a ChildProcess that is to open its window here, with a sound device that plays to nobody.
    std::vector<std::string> environment() const {
        return {"DISPLAY=" + name_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
    }

    // By its X name, such as "Escape" or "Return". With no window manager it goes to the window in the middle.
    void press(const std::string& key) const {
        ChildProcess tool({"xdotool", "key", key}, environment());
        if (tool.wait() != 0) throw std::runtime_error("xdotool failed: " + tool.output());
    }

    // The row in the middle of the screen is not all black.
    bool showsSomething() const {
        constexpr std::streamsize bytes = 8192;
        std::ifstream screen(memory_.path() / "Xvfb_screen0", std::ios::binary | std::ios::ate);
        screen.seekg(screen.tellg() / 2);
        std::string row(bytes, '\0');
        screen.read(row.data(), bytes);
        return std::ranges::count(row, '\0') < bytes / 2;
    }

private:
    TempFolder memory_;
    ChildProcess server_;
    std::string name_;
};

}  // namespace bingo::host
