// What the real television program costs, on the real clock, from its start to the end of a match. One runs at a time,
// since programs side by side would share their libraries and seem smaller.
#include <chrono>

#include "bench/table.hpp"
#include "standin/http_front.hpp"
#include "support/virtual_display.hpp"

namespace {

using namespace bingo;
using Clock = std::chrono::steady_clock;

struct Result {
    double firstFrame = 0;
    double cores = 0;
    double memory = 0;
};

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double processorSeconds(pid_t process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("the program has ended");
    }
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double proportionalMegabytes(pid_t process) {
    const std::string totals = test::contentsOf(fmt::format("/proc/{}/smaps_rollup", process));
    return std::stod(totals.substr(totals.find("\nPss:") + 5)) * 1024 / 1e6;
}

std::string settingsFile(const Settings::Values& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        const auto* word = std::get_if<std::string>(&value);
        text += word ? fmt::format("{} = \"{}\"\n", key, *word) : fmt::format("{} = {}\n", key, std::get<int>(value));
    }
    return text;
}

Result measure(const bench::Television& television) {
    const test::VirtualDisplay display("1920x1080");
    standin::Server server({.start = {2026, 3, 14, 20, 29, 20}, .firstMatchIn = 30, .game = {.balls = 25}});
    const standin::HttpFront front(server);
    const test::TempFolder data;
    data.write("settings.toml", settingsFile(rig::television(television.layout, television.light)));
    const std::string config =
        data.write("bingo.toml", fmt::format("[server]\ntop_level_label = \"localhost:{}\"\n", front.port()));

    Result result;
    const Clock::time_point start = Clock::now();
    test::ChildProcess program({test::builtProgram("bingo-tv"), "--config", config, "--data-dir", data.path()},
                               display.environment());
    if (!test::eventually([&] { return display.showsSomething(); })) throw std::runtime_error(program.output());
    result.firstFrame = secondsSince(start) * 1000;

    const auto watchUntil = [&](const auto& over) {
        while (!over(program.output())) {
            if (secondsSince(start) > 400 || !program.running()) throw std::runtime_error(program.output());
            result.memory = std::max(result.memory, proportionalMegabytes(program.pid()));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    };
    const std::string match = television.light ? "screen 4\n" : "screen 2\n";
    watchUntil([&](const std::string& console) { return console.find(match) != std::string::npos; });
    const Clock::time_point opened = Clock::now();
    const double before = processorSeconds(program.pid());
    watchUntil([&](const std::string& console) { return console.rfind("screen ") > console.find(match); });
    result.cores = (processorSeconds(program.pid()) - before) / secondsSince(opened);
    return result;
}

}  // namespace

int main() try {
    std::fputs("Playing four real matches; this takes about ten minutes.\n", stderr);
    std::array<Result, bench::televisions.size()> results;
    std::ranges::transform(bench::televisions, results.begin(), measure);
    bench::printHeading("The real program");
    bench::printRow("start to first frame, ms", results, &Result::firstFrame, 0, "300, 300");
    bench::printRow("processor over a whole match, cores", results, &Result::cores, 2, "0.45, 0.15");
    bench::printRow("most proportional memory before a video, MB", results, &Result::memory, 0, "90, 60");
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
