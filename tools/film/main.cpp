// Runs the real screens off-screen on the virtual clock, with scripted keys, and writes pictures of them.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "film/script.hpp"
#include "platform/picture_decoder.hpp"

namespace {

using namespace bingo;

// Flags that stand for a choice or for several fields wait here until setupFor translates them.
// Values that match a single field are bound by declare straight into `setup`.
struct Options {
    std::filesystem::path folder = "film";
    std::pair<int, int> size{1920, 1080};
    bool classic = false;
    bool light = false;
    bool phone = false;
    bool form = false;
    bool unconfigured = false;
    bool ugly = false;
    bool bare = false;
    bool noMatches = false;
    bool accumulated = false;
    // Sixty frames to each virtual second, where the rig's own default is thirty.
    rig::Setup setup{.frameTime = 1.0 / 60};
    std::vector<std::string> steps;
};

// The options are bound by reference, so parsing writes into `options` later on, and it must still
// exist then.
void declare(CLI::App& app, Options& options) {
    standin::Options& server = options.setup.server;
    app.add_option("steps", options.steps, "The script");
    app.add_option("--out", options.folder, "The folder for the pictures")->capture_default_str();
    // The delimiter splits one word into the pair: 1280x720 gives 1280 and 720.
    app.add_option("--size", options.size, "Of the pictures, as in 1280x720")->delimiter('x');
    app.add_option("--screen", options.setup.firstScreen, "The screen to start on");
    app.add_flag("--classic", options.classic, "The classic layout");
    app.add_flag("--light", options.light, "The light screens");
    app.add_flag("--phone", options.phone, "The phone build");
    app.add_flag("--unconfigured", options.unconfigured, "A television without settings");
    app.add_flag("--form", options.form, "The same, with the form in place of the wizard");
    app.add_option("--seed", server.seed);
    app.add_option("--hour", server.start.hour, "Of the server's clock");
    app.add_option("--first-match-in", server.firstMatchIn, "Seconds; below 0 it is already running");
    app.add_option("--super-every", server.superEvery, "Every n-th match is a super draw");
    app.add_option("--cards", server.game.cards, "In each match");
    app.add_option("--balls", server.game.balls, "In each match");
    app.add_option("--winners", server.game.winners, "Of each tier, as in 1,3,6")->delimiter(',');
    app.add_flag("--accumulated", options.accumulated, "The accumulated prize is won");
    app.add_flag("--ugly", options.ugly, "Long names, six-digit ids and huge amounts");
    app.add_flag("--bare", options.bare, "No winners, featured matches, pictures, logos or video");
    app.add_flag("--no-matches", options.noMatches, "No match is registered");
    app.footer(film::scriptHelp);
}

// Works on a copy, so `options` stays as parsed. If both --phone and --form are given, the form
// wins, being assigned last.
rig::Setup setupFor(const Options& options) {
    rig::Setup setup = options.setup;
    if (options.phone) setup.config.start = Config::Start::phone;
    if (options.form) setup.config.start = Config::Start::form;
    // Any of the three flags leaves the settings empty, and then --classic and --light have no
    // effect, since only this branch reads them.
    if (!options.phone && !options.form && !options.unconfigured) {
        setup.settings = rig::television(options.classic ? rig::Layout::classic : rig::Layout::cloud, options.light);
    }
    standin::Options& server = setup.server;
    server.registered = !options.noMatches;
    if (options.accumulated) server.game.accumulated = standin::Accumulated::wonOnLastBall;
    if (options.ugly) {
        server.firstMatchId = 888'888;
        server.game.prizes = standin::hugePrizes;
        server.game.longVenueNames = server.game.sixDigitCardIds = true;
    }
    if (options.bare) {
        server.pastMatches = 0;
        server.featured = {};
        server.video.exists = false;
        // The list holds addresses because a braced list of the objects themselves would copy
        // them, and the flags would be cleared in the copies.
        for (auto* media : {&server.pictures, &server.logos}) (*media)[0].exists = (*media)[1].exists = false;
    }
    return setup;
}

}  // namespace

// The handler around the whole body turns an exception from the set-up, such as a folder that
// cannot be made, into a message and status 1.
int main(int argc, char** argv) try {
    CLI::App app("Films the bingo display against the stand-in server, without a window");
    Options options;
    declare(app, options);
    CLI11_PARSE(app, argc, argv);
    // Without steps, 4 seconds pass and then 40 pictures are taken 10 seconds apart: the first at
    // about 4 s, the last at about 394 s.
    if (options.steps.empty()) options.steps = {"wait:4", "film:40,10"};

    // Declared before the rig so that it is destroyed after it, since the rig keeps only a
    // pointer. The pointer has to be set before setupFor copies the setup.
    platform::ImageDecoder pictures;
    options.setup.pictures = &pictures;
    rig::Rig rig(setupFor(options));
    platform::Snapshot camera(options.size.first, options.size.second);
    std::filesystem::create_directories(options.folder);
    film::Director director(rig, camera, options.folder);
    int status = 0;
    // The first step that fails ends the script, but pictures already written stay. It is caught
    // here, while the rig still exists, so that the message can name the screen and the console's
    // failures are still printed.
    try {
        for (const std::string& step : options.steps) director.perform(step);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} (on screen {})\n", error.what(), rig.screen());
        status = 1;
    }
    for (const std::string& failure : rig.console.failures) fmt::print(stderr, "{}\n", failure);
    // A failure on the console gives status 1 even if each step succeeded.
    return rig.console.failures.empty() ? status : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
