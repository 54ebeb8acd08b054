// How long the frames of a whole cycle of the show take: in a real 1920x1080 window with no graphics card, at 60 frames
// a second of the virtual clock.
#include <chrono>

#include "bench/table.hpp"
#include "feed/screen_numbers.hpp"
#include "host/virtual_display.hpp"
#include "match/prizes.hpp"
#include "platform/assets.hpp"
#include "platform/picture_decoder.hpp"
#include "platform/window.hpp"

namespace {

using namespace bingo;

// In milliseconds.
struct Result {
    double lobby = 0;
    double draw = 0;
    double prize = 0;
    double change = 0;
    double longest = 0;
};

double percentile99(std::vector<double> times) {
    std::ranges::sort(times);
    return times.at(times.size() * 99 / 100);
}

bool prizeWindowUp() {
    return DetectandoPremios::Instance->windowIsUp();
}

Result measure(const bench::Television& television) {
    platform::ImageDecoder pictures;
    platform::Window window({"bingo-bench", false, platform::assetFolder()});
    // Long enough for the lobby's whole cycle of panels.
    rig::Rig rig({.settings = rig::television(television.layout, television.light),
                  .server = {.firstMatchIn = 120, .game = {.balls = 40, .winners = {1, 3, 6}}},
                  .firstScreen = television.light ? Scene_LobbyLight : Scene_Lobby,
                  .pictures = &pictures});
    window.present(rig.stage());

    Result result;
    std::vector<double> lobby;
    std::vector<double> draw;
    std::vector<double> prize;
    while (draw.empty() || !isLobby(rig.screen())) {
        const int before = rig.screen();
        const auto start = std::chrono::steady_clock::now();
        window.pollInput(rig.stage());
        rig.frame(1.0 / 60);
        window.present(rig.stage());
        const double time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

        double& longest = rig.screen() == before ? result.longest : result.change;
        longest = std::max(longest, time);
        if (isLobby(rig.screen())) lobby.push_back(time);
        if (isMatch(rig.screen())) (prizeWindowUp() ? prize : draw).push_back(time);
        if (rig.now() > 1000) throw std::runtime_error("the show did not come back to its lobby");
    }
    result.lobby = percentile99(lobby);
    result.draw = percentile99(draw);
    result.prize = percentile99(prize);
    return result;
}

}  // namespace

int main() try {
    const host::VirtualDisplay display("1920x1080");
    std::vector<std::string> environment = display.environment();
    for (std::string& setting : environment) putenv(setting.data());

    std::array<Result, bench::televisions.size()> results;
    std::ranges::transform(bench::televisions, results.begin(), measure);
    bench::printHeading("Frame time in ms");
    bench::printRow("lobby, 99th percentile", results, &Result::lobby, 1, "12, 6");
    bench::printRow("mid-draw, 99th percentile", results, &Result::draw, 1, "12, 6");
    bench::printRow("prize window, 99th percentile", results, &Result::prize, 1, "12, 6");
    bench::printRow("longest at a screen change", results, &Result::change, 0, "150, 150");
    bench::printRow("longest otherwise", results, &Result::longest, 0, "");
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
