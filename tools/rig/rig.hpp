// The whole application without a window, on a virtual clock and against the stand-in server. Tests, the film tool,
// the soak and the benchmarks drive it as a viewer would.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "rig/simulated_services.hpp"
#include "screens/config.hpp"
#include "stage/stage.hpp"

namespace bingo::rig {

enum class Layout { cloud, classic };

// The settings of a television that has been through the wizard.
Settings::Values television(Layout layout = Layout::cloud, bool light = false);

struct Setup {
    Settings::Values settings = {};
    standin::Options server = {};
    Config config = {};
    int firstScreen = 0;
    double frameTime = 1.0 / 30;
    // In place of the show's own screens.
    ScreenBuilder screens = {};
    // In place of the simulated decoder, where the pictures are to be seen.
    PictureDecoder* pictures = nullptr;
    // In place of the simulated player.
    Video* video = nullptr;
    // In place of the simulated files, where the real disk is to be measured. The simulated player reads these.
    Files* files = nullptr;
};

// Such a television, opening straight into its lobby.
Setup inLobby(standin::Options server, Layout layout, bool light = false);

struct VisibleText {
    std::string text;
    Color color;
    Box box;
};

// The first screen is open on construction. Only one rig may be in use at a time.
class Rig {
public:
    explicit Rig(Setup setup = {});

    // Pulls the plug and starts again at screen 0; settings, files and the server stay, but files that were being saved
    // are not saved.
    void restart();

    void frame(double length);
    void advance(double duration);
    // False if `limit` seconds pass first.
    bool advanceUntil(const std::function<bool()>& condition, double limit);
    bool waitForScreen(int number, double limit);
    bool waitForText(std::string_view part, double limit);

    // Each key, character or touch takes one frame. `type` presses the digit keys as a keyboard does.
    void press(Key key);
    void press(std::initializer_list<Key> keys);
    void type(std::string_view text);
    void touch(Vec2 point);
    // Touches the middle of the frontmost visible label with exactly this text; throws if there is none.
    void touchText(std::string_view text);

    // The labels that are on the screen and at least half opaque, back to front. What covers them is not considered.
    std::vector<VisibleText> visibleTexts();
    std::vector<std::string> texts();
    // Some visible text contains it.
    bool shows(std::string_view part);
    std::vector<std::string> clipsPlayed() const;
    std::vector<int> screensOpened() const;

    Stage& stage() { return *stage_; }
    int screen() const { return stage_->screen(); }
    // The server's `now`.
    double now() const { return now_; }

    double frameTime;
    standin::Server server;
    Settings settings;
    SimulatedConsole console;
    SimulatedDevice device;
    SimulatedFiles files;
    SimulatedHttp http{server, device, now_};
    SimulatedAudio audio{now_};
    SimulatedVideo video;

private:
    void boot(int firstScreen);
    void send(Input input);

    Setup setup_;
    SimulatedPictures pictures_;
    double now_ = 0;
    std::unique_ptr<Stage> stage_;
};

}  // namespace bingo::rig
