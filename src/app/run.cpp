#include "app/run.hpp"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "app/config_file.hpp"
#include "app/options.hpp"
#include "platform/assets.hpp"
#include "platform/console.hpp"
#include "platform/data_folder.hpp"
#include "platform/http_client.hpp"
#include "platform/machine.hpp"
#include "platform/mixer.hpp"
#include "platform/picture_decoder.hpp"
#include "platform/stored_settings.hpp"
#include "platform/video/video_files.hpp"
#include "platform/window.hpp"

namespace bingo::app {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds framePeriod{1'000'000'000 / 60};
// Lets a service manager tell a mistake that no restart will mend from a failure that one may.
constexpr int exitBadUsage = 2;

std::atomic<bool> stopSignalled = false;
std::atomic<bool> censusSignalled = false;

void catchSignals() {
    for (const int stop : {SIGTERM, SIGINT}) std::signal(stop, [](int) { stopSignalled = true; });
    std::signal(SIGUSR1, [](int) { censusSignalled = true; });
    // A connection or a console that has gone away is an error of one write, not the end of the show.
    std::signal(SIGPIPE, SIG_IGN);
}

// What only the program itself can count, for whoever looks for a leak from outside.
void logCensus(const Stage& stage, const platform::Window& window) {
    const Stage::Census alive = stage.census();
    stage.log(fmt::format("alive: {} objects, {} tasks, {} textures of {} bytes", alive.objects, alive.tasks,
                          window.textures().count(), window.textures().bytes()));
}

void runFrames(Stage& stage, platform::Window& window, const platform::Machine& machine) {
    // Opens screen 0 without drawing it: a device that has its settings leaves it in the very next frame.
    stage.frame(0);
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (!stopSignalled && !machine.quitting() && window.pollInput(stage)) {
        const Clock::time_point now = Clock::now();
        stage.frame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        window.present(stage);
        if (censusSignalled.exchange(false)) logCensus(stage, window);
        // A late frame moves the beat, instead of being followed by a burst of early ones.
        due = std::max(due + framePeriod, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void show(const Program& program, const Options& options, const Config& config, Console& console) {
    const std::filesystem::path assets = platform::assetFolder();
    platform::Window window({program.name, options.windowed, assets});
    platform::DataFolder files(options.dataFolder, console);
    platform::StoredSettings settings(files, console);
    platform::HttpClient http;
    platform::ImageDecoder pictures;
    platform::Mixer mixer(assets / "sound", console);
    platform::VideoFiles video(files, mixer.soundtrack());
    platform::Machine machine(serverAddress(config.server.hosts, Host::television, noSubDomain, "").value_or(""));

    Stage stage({console, settings, files, http, pictures, mixer, video, machine}, program.screens(config),
                std::random_device()());
    runFrames(stage, window, machine);
}

}  // namespace

int run(const Program& program, int argc, const char* const* argv) {
    platform::StandardError console;
    int statusOnFailure = exitBadUsage;
    try {
        const std::optional<Options> options = readOptions(program.name, program.purpose, argc, argv);
        if (!options) return EXIT_SUCCESS;
        const Config config = options->configFile.empty() ? Config() : readConfig(options->configFile);

        statusOnFailure = EXIT_FAILURE;
        catchSignals();
        show(program, *options, config, console);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        console.failure(fmt::format("{}: {}", program.name, error.what()));
        return statusOnFailure;
    }
}

}  // namespace bingo::app
