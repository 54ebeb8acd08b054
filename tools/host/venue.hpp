// All that the real television program needs around it: a display, a stand-in server on a port, and a data folder.
#pragma once

#include <fmt/core.h>

#include "host/virtual_display.hpp"
#include "platform/console.hpp"
#include "platform/stored_settings.hpp"
#include "standin/http_front.hpp"

namespace bingo::host {

class Venue {
public:
    Venue(const std::string& displaySize, const standin::Options& options, const Settings::Values& settings)
        : display(displaySize), server_(options) {
        store(settings);
        config_.write("bingo.toml", fmt::format("[server]\ntop_level_label = \"localhost:{}\"\n", front_.port()));
    }

    // Adds to the stored settings, while no program runs.
    void store(const Settings::Values& values) const {
        platform::StandardError console;
        platform::DataFolder folder(data.path(), console);
        platform::StoredSettings settings(folder, console);
        for (const auto& [key, value] : values) settings.set(key, value);
        settings.commit();
    }

    ChildProcess switchOn() const {
        return ChildProcess(
            {builtProgram("bingo-tv"), "--config", config_.path() / "bingo.toml", "--data-dir", data.path()},
            display.environment());
    }

    void withServer(const std::function<void(standin::Server&)>& use) { front_.withServer(use); }

    const VirtualDisplay display;
    const TempFolder data;

private:
    TempFolder config_;
    standin::Server server_;
    standin::HttpFront front_{server_};
};

}  // namespace bingo::host
