#include "soak/real_window.hpp"

#include <fmt/core.h>

#include "feed/screen_numbers.hpp"
#include "host/process_figures.hpp"
#include "host/venue.hpp"
#include "rig/rig.hpp"
#include "soak/displays.hpp"

namespace bingo::soak {
namespace {

using namespace std::chrono_literals;

constexpr int minutesPerCycle = 3;
// Into the lobby that ends a cycle: its curtains are open, and its pictures and threads have come and gone.
constexpr auto settlingTime = 6s;

struct Figure {
    const char* name;
    double value;
    // How far above the first cycle's it may lie: the texts and so the textures differ from one lobby to the next.
    double leeway;
};

// Short matches, so that the time holds many cycles.
standin::Options shortCycles() {
    return {.start = {2026, 3, 14, 20, 29, 35},
            .firstMatchIn = 20,
            .minutesBetweenMatches = minutesPerCycle,
            .game = {.balls = 25, .winners = {1, 1, 1}}};
}

// Waits for the text beyond `read`, and moves `read` past it.
void expectLine(host::ChildProcess& program, std::string_view text, std::size_t& read) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3 * minutesPerCycle);
    while (program.output().find(text, read) == std::string::npos) {
        if (!program.running() || std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error(fmt::format("the program never wrote {:?}:\n{}", text, program.output()));
        }
        std::this_thread::sleep_for(100ms);
    }
    read = program.output().find(text, read) + text.size();
}

std::vector<Figure> sample(host::ChildProcess& program, std::size_t& read) {
    program.signal(SIGUSR1);
    expectLine(program, "alive: ", read);
    double objects = 0;
    double tasks = 0;
    double textures = 0;
    double bytes = 0;
    std::string word;
    std::istringstream census(program.output().substr(read));
    if (!(census >> objects >> word >> tasks >> word >> textures >> word >> word >> bytes)) {
        throw std::runtime_error("cannot read " + census.str());
    }
    return {{"own memory, MB", host::megabytes(program.pid(), "Anonymous"), 6},
            {"textures", textures, 25},
            {"textures, MB", bytes / 1e6, 2},
            {"objects", objects, 0},
            {"threads", static_cast<double>(host::entries(program.pid(), "task")), 1},
            {"descriptors", static_cast<double>(host::entries(program.pid(), "fd")), 1}};
}

// The screens of a cycle, as the program writes them: a match, then the advert if the quality is full, and a lobby.
// The classic layout opens with the advert, which the first wait for a match passes over.
std::vector<std::string> cycleLines(const Display& kind) {
    const auto line = [](int screen) { return fmt::format("screen {}\n", screen); };
    if (kind.light) return {line(Scene_PartidaLight), line(Scene_LobbyLight)};
    return {line(Scene_Partida), line(Scene_Video), line(Scene_Lobby)};
}

// New stamps have the pictures and the video fetched and written again.
void renewMedia(standin::Options& options, int cycle) {
    for (standin::Medium* medium : {&options.pictures[0], &options.pictures[1], &options.video}) {
        medium->stamp = fmt::format("cycle {}", cycle);
    }
}

}  // namespace

void watchRealWindow(int minutes, std::string_view kindName) {
    const Display& kind = televisionKind(kindName);
    const std::vector<std::string> lines = cycleLines(kind);
    host::Venue venue("1920x1080", shortCycles(), rig::television(kind.layout, kind.light));
    host::ChildProcess program = venue.switchOn();
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(minutes);
    std::size_t read = 0;
    std::vector<Figure> first;
    std::string grown;
    for (int cycle = 1; cycle <= 2 || std::chrono::steady_clock::now() < end; ++cycle) {
        expectLine(program, lines.front(), read);
        venue.withServer([&](standin::Server& server) { renewMedia(server.options(), cycle); });
        for (std::size_t line = 1; line < lines.size(); ++line) expectLine(program, lines[line], read);
        std::this_thread::sleep_for(settlingTime);

        const std::vector<Figure> figures = sample(program, read);
        if (first.empty()) first = figures;
        fmt::print("{}, cycle {:2}", kind.name, cycle);
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const Figure& figure = figures[i];
            fmt::print(" | {} {:.4g}", figure.name, figure.value);
            if (figure.value > first[i].value + figure.leeway)
                grown += fmt::format("\n{} in cycle {}", figure.name, cycle);
        }
        fmt::print("\n");
    }
    if (!grown.empty()) throw std::runtime_error("these have grown since the first cycle:" + grown);
    fmt::print("All level.\n");
}

}  // namespace bingo::soak
