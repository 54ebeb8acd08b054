// bingo-soak: shows that the display keeps going with nobody minding it.
#include <random>
#include <thread>

#include <CLI/CLI.hpp>

#include "soak/displays.hpp"
#include "soak/kills.hpp"
#include "soak/real_window.hpp"
#include "soak/virtual_run.hpp"
#include "soak/workers.hpp"

// The handler belongs to the whole function, so an exception from whichever mode runs ends as one
// line on stderr and exit code 1.
int main(int argc, char** argv) try {
    using namespace bingo::soak;
    // hardware_concurrency() may return 0 when the number is unknown, hence at least one job.
    Plan plan{.jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()))};
    bool alone = false;
    int days = 0;
    int kills = 0;
    int minutes = 0;
    std::string kind = "cloud";

    CLI::App app(
        "Runs the whole display on a virtual clock, through spells of faults, and checks that it keeps going.");
    // Only options added after this line inherit it, so it has to come first.
    app.option_defaults()->always_capture_default();
    CLI::Option* seed = app.add_option("--seed", plan.seed,
                                       "Of the first run; by default a new one each time, which is printed. Five in a "
                                       "row try each kind of display");
    seed->default_str("random");
    CLI::Option* runs = app.add_option("--runs", plan.runs, "Each has the next seed");
    CLI::Option* hours = app.add_option("--hours", plan.hours, "Of the show, in each run");
    // Excluding the other two means that the values set from it below never overwrite something
    // the user gave. The empty default text keeps a meaningless 0 out of the help.
    app.add_option("--days", days, "Instead of --runs and --hours: this many runs of a day each; 365 is a year")
        ->check(CLI::PositiveNumber)
        ->excludes(runs, hours)
        ->default_str("");
    app.add_option("--jobs", plan.jobs, "Runs at a time")->check(CLI::PositiveNumber);
    app.add_flag("--alone", alone, "Only the first run, in this process and with its whole diary");
    app.add_option("--kills", kills, "Instead: kill the real program this often while it writes its files");
    CLI::Option* window =
        app.add_option("--window", minutes, "Instead: watch the real program in a real window for this many minutes");
    app.add_option("--kind", kind, "Of the display in the real window")
        ->check(CLI::IsMember(televisionKinds()))
        ->needs(window);
    // Returns from main by itself on bad arguments and on --help.
    CLI11_PARSE(app, argc, argv);

    // A crash must not take the end of the diary with it.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Counts the uses of the option rather than comparing values, so that every seed, even the
    // default, can be asked for.
    if (seed->count() == 0) {
        plan.seed = std::random_device()();
        // The workers tell their seeds in any case.
        const auto chosen = static_cast<unsigned long long>(plan.seed);
        if (alone || kills > 0) std::printf("Seed %llu, chosen at random: --seed %llu repeats this.\n", chosen, chosen);
    }
    // With --alone only the 24 hours matter, since just the first run is made.
    if (days > 0) {
        plan.runs = days;
        plan.hours = 24;
    }
    // The first mode that applies wins: kills go before the window, and the window before --alone.
    if (kills > 0) {
        killWhileWriting(kills, plan.seed);
    } else if (minutes > 0) {
        watchRealWindow(minutes, kind);
    } else if (alone) {
        runVirtually(plan.seed, plan.hours);
    } else {
        runInWorkers(plan);
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bingo-soak: %s\n", error.what());
    return 1;
}
