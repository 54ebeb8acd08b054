/*
 * Spreads soak runs over child processes and adds up their results. runInWorkers() keeps at most
 * plan.jobs Workers alive, each with a seed of its own, and polls them until all have ended. A
 * Worker then reports from its exit status and its printed diary: only a zero status together with
 * a readable last line counts as success and enters the Sum. A failed run does not stop the
 * others; the failures are counted and thrown at the end, after the totals are printed.
 */
#include "soak/workers.hpp"

#include <cstring>
#include <list>
#include <optional>
#include <regex>

#include <fmt/core.h>

#include "host/child_process.hpp"

namespace bingo::soak {
namespace {

// Enough for a sanitizer's report.
constexpr int linesOfFailure = 80;

// What the last line of a run tells, as Run::last() writes it.
struct Figures {
    double hours = 0;
    long spells = 0;
    long matches = 0;
    double standstill = 0;
    long heapKilobytes = 0;
};

std::optional<Figures> figuresIn(const std::string& line) {
    // The groups stand in the order of the fields of Figures, and the wording must match what
    // Run::last() prints, or good runs count as failed. The display's name before the first comma
    // is not looked at, and the pictures are matched but not kept.
    static const std::regex form(
        R"(, ([0-9.]+) hours, ([0-9]+) spells, ([0-9]+) matches, [0-9]+ pictures, longest standstill ([0-9]+) s, )"
        R"(heap \+(-?[0-9]+) kB\n?$)");
    std::smatch found;
    if (!std::regex_search(line, found, form)) return std::nullopt;
    return Figures{std::stod(found[1]), std::stol(found[2]), std::stol(found[3]), std::stod(found[4]),
                   std::stol(found[5])};
}

// The largest of a figure over the runs, and the run that had it.
struct Worst {
    // Below any figure.
    double value = -1;
    std::uint64_t seed = 0;

    void offer(double figure, std::uint64_t run) {
        // On a tie the run that was reported first stays.
        if (figure > value) *this = {figure, run};
    }
};

// Over all runs that ended well.
class Sum {
public:
    void add(std::uint64_t seed, const Figures& figures) {
        ++runs_;
        hours_ += figures.hours;
        spells_ += figures.spells;
        matches_ += figures.matches;
        standstill_.offer(figures.standstill, seed);
        growth_.offer(static_cast<double>(figures.heapKilobytes), seed);
    }

    double days() const { return hours_ / 24; }

    void print(int failed) const {
        fmt::print("{} runs{}, {:.3g} days of the show: {} matches, {} spells", runs_ + failed,
                   failed > 0 ? fmt::format(" ({} failed, not counted)", failed) : "", days(), matches_, spells_);
        // Without a run that ended well, the worst figures would still be -1.
        if (runs_ > 0) {
            fmt::print(", longest standstill {:.0f} s (seed {}), largest heap growth {:.0f} kB (seed {})",
                       standstill_.value, standstill_.seed, growth_.value, growth_.seed);
        }
        fmt::print(".\n");
    }

private:
    int runs_ = 0;
    double hours_ = 0;
    long spells_ = 0;
    long matches_ = 0;
    Worst standstill_;
    Worst growth_;
};

std::string lastLines(const std::string& text, int count) {
    std::size_t start = text.size();
    // Searches backwards count + 1 times, because the first newline found is the one that ends the
    // text. For "a\nb\n" and a count of 1 it stops at the newline after a, which leaves "b\n". If
    // the newlines run out, the whole text comes back.
    for (; count >= 0 && start != 0 && start != std::string::npos; --count) start = text.rfind('\n', start - 1);
    return start == std::string::npos ? text : text.substr(start + 1);
}

std::string ending(int status) {
    // A negative status is a signal's number with its sign turned. The run sets an alarm anew for
    // each second of the show, so SIGALRM means that one of them did not end in time.
    if (status == -SIGALRM) return "it hung";
    return status < 0 ? fmt::format("it crashed ({})", strsignal(-status)) : "see above";
}

class Worker {
public:
    Worker(std::uint64_t seed, double hours)
        : seed_(seed),
          command_{host::builtProgram("bingo-soak"), "--alone", "--seed", std::to_string(seed), "--hours",
                   fmt::format("{}", hours)},
          process_(command_) {}

    bool running() { return process_.running(); }

    // Once it has ended. False if it failed.
    bool report(Sum& sum) {
        const int status = process_.wait().value();
        const std::string last = lastLines(process_.output(), 1);
        const std::optional<Figures> figures = status == 0 ? figuresIn(last) : std::nullopt;
        if (figures) {
            fmt::print("seed {}: {}", seed_, last);
            sum.add(seed_, *figures);
            return true;
        }
        fmt::print("{}seed {} FAILED: {}. To repeat it:", lastLines(process_.output(), linesOfFailure), seed_,
                   status == 0 ? "its last line is no summary" : ending(status));
        for (const std::string& word : command_) fmt::print(" {}", word);
        fmt::print("\n");
        return false;
    }

private:
    std::uint64_t seed_;
    std::vector<std::string> command_;
    // Must stay below command_, which has to be built before the process is made from it.
    host::ChildProcess process_;
};

}  // namespace

void runInWorkers(const Plan& plan) {
    // The max keeps the last seed from falling below the first when there are no runs.
    fmt::print("Seeds {} to {}: {} runs of {} hours, {} at a time. --seed {} repeats them.\n", plan.seed,
               plan.seed + static_cast<std::uint64_t>(std::max(plan.runs, 1) - 1), plan.runs, plan.hours, plan.jobs,
               plan.seed);
    std::list<Worker> workers;
    Sum sum;
    int failed = 0;
    for (int started = 0; started < plan.runs || !workers.empty();) {
        // Starts one worker per pass at most, so they begin some 20 ms apart. plan.jobs must be at
        // least 1 for the loop to get anywhere.
        if (started < plan.runs && std::ssize(workers) < plan.jobs) {
            workers.emplace_back(plan.seed + static_cast<std::uint64_t>(started++), plan.hours);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The list calls this exactly once per worker and pass, so each run is reported once, in
        // the order of ending and not of the seeds.
        workers.remove_if([&](Worker& worker) {
            if (worker.running()) return false;
            if (!worker.report(sum)) ++failed;
            return true;
        });
    }
    sum.print(failed);
    if (failed > 0) throw std::runtime_error(fmt::format("{} of {} runs failed", failed, plan.runs));
    fmt::print("{:.3g} days without a fault.\n", sum.days());
}

}  // namespace bingo::soak
