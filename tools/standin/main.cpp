// bingo-standin: serves games on a loopback port until it is told to stop.
#include <csignal>
#include <cstdio>
#include <ctime>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "standin/http_front.hpp"

namespace {

using namespace bingo::standin;

// The local time, set back by under a minute so that a whole minute falls exactly `seconds` from now.
DateTime clockForMatchIn(int seconds) {
    // Rounds the wanted match time down to a whole minute and counts back from it. At 20:29:35
    // with 50 seconds, 20:30:25 becomes 20:30:00 and the clock starts at 20:29:10. startOf() then
    // has nothing to round up, so the wait is exact.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const Instant match = (now + local.tm_gmtoff + seconds) / secondsPerMinute * secondsPerMinute;
    return toDateTime(match - seconds);
}

// The options are bound by reference and written during the parse, after this function has
// returned, so `options` must outlive that parse.
void addOptions(CLI::App& app, Options& options) {
    app.add_option("--seed", options.seed, "Decides every game");
    app.add_option("--first-match-in", options.firstMatchIn, "Seconds to the first match; negative: it is running");
    app.add_option("--minutes-between", options.minutesBetweenMatches, "Minutes from one start to the next")
        ->check(CLI::Range(1, 24 * 60));
    app.add_option("--first-match-id", options.firstMatchId, "Earlier draws can be replayed")
        ->check(CLI::Range(1, 999'999));
    app.add_option("--super-every", options.superEvery, "Every n-th match is a super draw; 0 for none")
        ->check(CLI::Range(0, 1000));
    app.add_option("--cards", options.game.cards, "Cards in a match")->check(CLI::Range(1, 10'000));
    app.add_option("--balls", options.game.balls, "Balls in a match; 0 leaves it to chance")
        ->check(CLI::Range(cardCells, ballCount) | CLI::Range(0, 0));
    app.add_flag_callback(
        "--no-matches", [&] { options.registered = false; }, "Register no match");
    app.add_flag_callback(
        "--no-video", [&] { options.video.exists = false; }, "Publish no advert");
}

void serve(const Options& options, int port) {
    // Blocked before any thread starts, so that only sigwait() sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Server server(options);
    // Declared after the server, so it is destroyed first: the front is gone before the server
    // that it was given.
    const HttpFront front(server, port);
    fmt::print("Serving {}, draw {} in {} s\n", front.url(""), options.firstMatchId, options.firstMatchIn);
    // Into a pipe or a file, stdout is buffered in blocks, and the line would stay unseen while
    // sigwait() blocks.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    // These defaults must be set before the options are added, since always_capture_default()
    // records each value at that moment for the help text.
    options.firstMatchIn = 50;
    options.superEvery = 3;
    int port = 8090;

    CLI::App app("A stand-in for the bingo data server, on loopback only.");
    app.option_defaults()->always_capture_default();
    app.add_option("--port", port, "0 takes any free port")->check(CLI::Range(0, 65'535));
    addOptions(app, options);
    // Returns from main() on a bad option or after --help, so what follows sees checked values
    // only.
    CLI11_PARSE(app, argc, argv);

    options.start = clockForMatchIn(options.firstMatchIn);
    serve(options, port);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bingo-standin: %s\n", error.what());
    return 1;
}
