#include "soak/workers.hpp"

#include <cstring>
#include <list>

#include <fmt/core.h>

#include "host/child_process.hpp"

namespace bingo::soak {
namespace {

// Enough for a sanitizer's report.
constexpr int linesOfFailure = 80;

std::string lastLines(const std::string& text, int count) {
    std::size_t start = text.size();
    for (; count >= 0 && start != 0 && start != std::string::npos; --count) start = text.rfind('\n', start - 1);
    return start == std::string::npos ? text : text.substr(start + 1);
}

std::string ending(int status) {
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
    bool report() {
        const int status = process_.wait().value();
        if (status == 0) {
            fmt::print("seed {}: {}", seed_, lastLines(process_.output(), 1));
            return true;
        }
        fmt::print("{}seed {} FAILED: {}. To repeat it:", lastLines(process_.output(), linesOfFailure), seed_,
                   ending(status));
        for (const std::string& word : command_) fmt::print(" {}", word);
        fmt::print("\n");
        return false;
    }

private:
    std::uint64_t seed_;
    std::vector<std::string> command_;
    host::ChildProcess process_;
};

}  // namespace

void runInWorkers(const Plan& plan) {
    std::list<Worker> workers;
    int failed = 0;
    for (int started = 0; started < plan.runs || !workers.empty();) {
        if (started < plan.runs && std::ssize(workers) < plan.jobs) {
            workers.emplace_back(plan.seed + static_cast<std::uint64_t>(started++), plan.hours);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        workers.remove_if([&](Worker& worker) {
            if (worker.running()) return false;
            if (!worker.report()) ++failed;
            return true;
        });
    }
    if (failed > 0) throw std::runtime_error(fmt::format("{} of {} runs failed", failed, plan.runs));
    fmt::print("{:.3g} days without a fault.\n", plan.runs * plan.hours / 24);
}

}  // namespace bingo::soak
