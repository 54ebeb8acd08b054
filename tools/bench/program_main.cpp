// What the real television program costs, on the real clock, from its start to the end of a match. One runs at a time,
// since programs side by side would share their libraries and seem smaller.
#include <chrono>

#include "bench/table.hpp"
#include "host/process_figures.hpp"
#include "host/venue.hpp"

namespace {

using namespace bingo;
using Clock = std::chrono::steady_clock;

struct Result {
    // In milliseconds, from just before the program is launched until its display shows something.
    double firstFrame = 0;
    // Processor seconds per real second: 18 of them over a match of 120 seconds would be 0.15.
    double cores = 0;
    // The largest sample, in megabytes, of Pss, which splits each shared page among the processes
    // that map it.
    double memory = 0;
};

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

Result measure(const bench::Television& television) {
    standin::Options server{.start = {2026, 3, 14, 20, 29, 20}, .firstMatchIn = 30, .game = {.balls = 25}};
    // A classic television would begin with the advert.
    server.video.exists = false;
    const host::Venue venue("1920x1080", server, rig::television(television.layout, television.light));

    Result result;
    const Clock::time_point start = Clock::now();
    host::ChildProcess program = venue.switchOn();
    if (!host::eventually([&] { return venue.display.showsSomething(); })) throw std::runtime_error(program.output());
    result.firstFrame = secondsSince(start) * 1000;

    // Samples memory about five times a second until `over` accepts the whole console output so
    // far. The 400 seconds count from the launch, so both waits share them. The output is looked
    // at first, so a program that has just ended can still satisfy `over`.
    const auto watchUntil = [&](const auto& over) {
        while (!over(program.output())) {
            if (secondsSince(start) > 400 || !program.running()) throw std::runtime_error(program.output());
            result.memory = std::max(result.memory, host::megabytes(program.pid(), "Pss"));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    };
    // The line break keeps the number from matching the beginning of a longer one.
    const std::string match = television.light ? "screen 4\n" : "screen 2\n";
    watchUntil([&](const std::string& console) { return console.find(match) != std::string::npos; });
    const Clock::time_point opened = Clock::now();
    // Read once the match screen is open, which keeps the cost of starting up out of the figure.
    const double before = host::processorSeconds(program.pid());
    // The match is over when the last screen reported stands behind the first report of the match
    // screen, that is, when another has opened since.
    watchUntil([&](const std::string& console) { return console.rfind("screen ") > console.find(match); });
    result.cores = (host::processorSeconds(program.pid()) - before) / secondsSince(opened);
    return result;
}

}  // namespace

int main() try {
    // Goes to stderr, so that standard output holds only the table.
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
