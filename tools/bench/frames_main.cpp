// How long the frames of a whole cycle of the show take: in a real 1920x1080 window with no graphics card, at 60 frames
// a second of the virtual clock. Then those of the advert while a large copy of it goes to a real disk.
#include <chrono>

#include "bench/table.hpp"
#include "feed/screen_numbers.hpp"
#include "host/temp_folder.hpp"
#include "host/virtual_display.hpp"
#include "lobby/media_stamps.hpp"
#include "match/prizes.hpp"
#include "platform/assets.hpp"
#include "platform/data_folder.hpp"
#include "platform/picture_decoder.hpp"
#include "platform/window.hpp"

namespace {

using namespace bingo;
using Clock = std::chrono::steady_clock;

// The 100 MB of the printed table, in decimal megabytes.
constexpr std::size_t advertBytes = 100'000'000;

// In milliseconds.
struct Result {
    // This and the next two are 99th percentiles over the frames of one kind; the fields after
    // them hold single longest times, and the last a duration.
    double lobby = 0;
    double draw = 0;
    double prize = 0;
    // The longest frame during which the screen number changed; `longest` takes the frames that
    // stayed on their screen.
    double change = 0;
    double longest = 0;
    double whileSaving = 0;
    // Real time from the start of the frame that asked for the save to the end of the frame that
    // learned of its success.
    double saving = 0;
};

// The real data folder, telling when a save has been asked for.
class WatchedFolder : public Files {
public:
    explicit WatchedFolder(platform::DataFolder& folder) : folder_(folder) {}

    bool exists(const std::string& name) const override { return folder_.exists(name); }
    std::optional<std::string> read(const std::string& name) const override { return folder_.read(name); }
    bool write(const std::string& name, std::string_view bytes) override { return folder_.write(name, bytes); }
    std::unique_ptr<SaveRequest> save(const std::string& name, std::string bytes) override {
        // Set before the call is passed on and not reset here, so it marks the first save of this
        // object.
        saving = true;
        return folder_.save(name, std::move(bytes));
    }
    void removeFolder(const std::string& name) override { folder_.removeFolder(name); }
    void poll() override { folder_.poll(); }

    bool saving = false;

private:
    // Not owned: the folder must outlive this wrapper.
    platform::DataFolder& folder_;
};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy because it sorts. Of 7200 frames it picks index 7128, which leaves 71 at or above
// it; up to 100 frames it is simply the longest. An empty list makes at() throw, which ends the
// benchmark with an error.
double percentile99(std::vector<double> times) {
    std::ranges::sort(times);
    return times.at(times.size() * 99 / 100);
}

// Reads Instance without a check, so it is asked only once isMatch has confirmed a match screen.
bool prizeWindowUp() {
    return DetectandoPremios::Instance->windowIsUp();
}

// Plays one round from the lobby through a match and back. The virtual clock moves by 1/60 second
// a frame however long the frame really takes, so a slow frame costs time but never skips part of
// the show.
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
    // The show starts in the lobby, so being there ends the loop only after some frames of a draw
    // have been seen.
    while (draw.empty() || !isLobby(rig.screen())) {
        const int before = rig.screen();
        const auto start = Clock::now();
        window.pollInput(rig.stage());
        rig.frame(1.0 / 60);
        window.present(rig.stage());
        const double time = millisecondsSince(start);

        // The screen is compared across the frame, so the cost of opening one counts as a change.
        // Such a frame still joins the list of the screen it arrives at.
        double& longest = rig.screen() == before ? result.longest : result.change;
        longest = std::max(longest, time);
        if (isLobby(rig.screen())) lobby.push_back(time);
        if (isMatch(rig.screen())) (prizeWindowUp() ? prize : draw).push_back(time);
        // Virtual seconds, so a slow machine does not trip this limit.
        if (rig.now() > 1000) throw std::runtime_error("the show did not come back to its lobby");
    }
    result.lobby = percentile99(lobby);
    result.draw = percentile99(draw);
    result.prize = percentile99(prize);
    return result;
}

// The advert, from the frame that hands its copy to a data folder in a temporary folder to the frame that learns that
// the copy is saved.
void measureSaving(const bench::Television& television, Result& result) {
    // The order of these objects matters: they go in reverse, so the rig is gone before the files,
    // pictures and folder it points to, and the temporary folder goes last.
    host::TempFolder data;
    rig::SimulatedConsole console;
    platform::DataFolder folder(data.path(), console);
    WatchedFolder files(folder);
    platform::ImageDecoder pictures;
    platform::Window window({"bingo-bench", false, platform::assetFolder()});
    rig::Rig rig({.settings = rig::television(television.layout, television.light),
                  .server = {.firstMatchIn = 900},
                  .firstScreen = television.light ? Scene_LobbyLight : Scene_Lobby,
                  .pictures = &pictures,
                  .files = &files});
    // Resizing keeps the beginning of the served video and fills up with zero bytes, so the copy
    // is large without a large file at hand.
    rig.server.inject(standin::edited([](std::string& body) { body.resize(advertBytes, '\0'); }), "img/video.mp4");
    // The lobby learns of the video.
    if (!rig.advanceUntil([&] { return rig.settings.has(newestVideoKey); }, 10)) {
        throw std::runtime_error("the lobby did not hear of the advert");
    }
    rig.stage().openScreen(television.light ? Scene_VideoLight : Scene_Video);

    Clock::time_point handedOver;
    while (rig.settings.text(fetchedVideoKey) != rig.settings.text(newestVideoKey)) {
        // The save is asked for somewhere inside rig.frame, so the flag is noted before it; when
        // it turns, the start of this same frame is the moment of handing over.
        const bool before = files.saving;
        const auto start = Clock::now();
        window.pollInput(rig.stage());
        rig.frame(1.0 / 60);
        window.present(rig.stage());
        const double time = millisecondsSince(start);
        if (files.saving && !before) handedOver = start;
        if (files.saving) result.whileSaving = std::max(result.whileSaving, time);
        if (rig.now() > 120) throw std::runtime_error("the advert was not saved");
    }
    // Taken before the checks below, so that reading 100 MB back does not count as saving.
    result.saving = millisecondsSince(handedOver);
    if (!console.failures.empty()) throw std::runtime_error(console.failures.front());
    if (folder.read("adv.mp4").value_or("").size() != advertBytes) throw std::runtime_error("the copy is not whole");
}

}  // namespace

int main() try {
    const host::VirtualDisplay display("1920x1080");
    std::vector<std::string> environment = display.environment();
    // putenv keeps the pointer it is given instead of copying the text, so `environment` must stay
    // alive and unchanged for as long as the variables are used.
    for (std::string& setting : environment) putenv(setting.data());

    std::array<Result, bench::televisions.size()> results;
    std::ranges::transform(bench::televisions, results.begin(), measure);
    // A second pass that fills the two saving fields of the results the first pass made; both go
    // through the televisions in the same order.
    for (std::size_t i = 0; i < results.size(); ++i) measureSaving(bench::televisions.at(i), results.at(i));
    bench::printHeading("Frame time in ms");
    bench::printRow("lobby, 99th percentile", results, &Result::lobby, 1, "12, 6");
    bench::printRow("mid-draw, 99th percentile", results, &Result::draw, 1, "12, 6");
    bench::printRow("prize window, 99th percentile", results, &Result::prize, 1, "12, 6");
    bench::printRow("longest at a screen change", results, &Result::change, 0, "150, 150");
    bench::printRow("longest otherwise", results, &Result::longest, 0, "");
    bench::printRow("longest while an advert of 100 MB is saved", results, &Result::whileSaving, 1, "50, 50");
    bench::printRow("saving the advert of 100 MB, start to end", results, &Result::saving, 0, "");
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
