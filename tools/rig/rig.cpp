/*
 * Runs a Stage by hand: gives it its services, feeds it frames and input, and reads back what it
 * draws, plays and logs. Waiting and input both go through Rig::frame, which moves the rig's clock
 * and the stage by the same length. Rig::boot builds the stage, for the constructor and again for
 * Rig::restart, while the services belong to the rig and live on between the two.
 */
#include "rig/rig.hpp"

#include "feed/match_feed.hpp"
#include "feed/screen_numbers.hpp"
#include "feed/stored_values.hpp"
#include "screens/screens.hpp"
#include "stage/strings.hpp"
#include "stage/widgets.hpp"

namespace bingo::rig {
namespace {

class TextReader : public Canvas {
public:
    void text(const Label& label, const Pose& pose) override {
        const Box box = pose.bounds();
        // With a colour alpha of 255, a pose at 0.5 gives 127.5 and is kept, while 0.49 gives
        // about 125 and is dropped. A label wholly outside its clip is dropped too.
        if (pose.alpha * label.color.a < 127 || box.intersection(pose.clip).empty()) return;
        found.push_back({label.text, label.color, box});
    }

    std::vector<VisibleText> found;
};

}  // namespace

Settings::Values television(Layout layout, bool light) {
    return {{"SVCODE", "00"},
            {"SVBD", 25},
            {"FLAG", 1},
            {"VEXTA", 1},
            {"VER", light ? Quality_Low : Quality_High},
            {"GRAPH", layout == Layout::cloud ? Interface_Cloud : Interface_Classic}};
}

Setup inLobby(standin::Options server, Layout layout, bool light) {
    return {.settings = television(layout, light),
            .server = std::move(server),
            .firstScreen = light ? Scene_LobbyLight : Scene_Lobby};
}

// Members are initialised in the order of their declaration, so `files` exists when `video` takes
// it, and `setup` is moved from only after the others have read it.
Rig::Rig(Setup setup)
    : frameTime(setup.frameTime),
      server(setup.server),
      video(setup.files ? *setup.files : files),
      setup_(std::move(setup)) {
    for (const auto& [key, value] : setup_.settings) settings.set(key, value);
    boot(setup_.firstScreen);
}

void Rig::restart() {
    files.cutPower();
    boot(0);
}

void Rig::boot(int firstScreen) {
    // The old stage goes first; assignment alone would build the new one while the old still
    // existed.
    stage_.reset();
    LoadingData::forgetCarriedMatch();
    PictureDecoder& pictures = setup_.pictures ? *setup_.pictures : pictures_;
    Video& player = setup_.video ? *setup_.video : video;
    Files& disk = setup_.files ? *setup_.files : files;
    stage_ = std::make_unique<Stage>(Services{console, settings, disk, http, pictures, audio, player, device},
                                     setup_.screens ? setup_.screens : showScreens(setup_.config), setup_.server.seed);
    stage_->openScreen(firstScreen);
    frame(0);
}

void Rig::frame(double length) {
    now_ += length;
    stage_->frame(length);
}

void Rig::advance(double duration) {
    advanceUntil([] { return false; }, duration);
}

bool Rig::advanceUntil(const std::function<bool()>& condition, double limit) {
    // Half a frame of tolerance keeps rounding in the summed frame times from adding a frame. With
    // frames of 4 s and a limit of 16, the end lies 14 s ahead and four frames run. The condition
    // is tested before the clock, so one that already holds costs no time, and the last frame
    // still counts.
    const double end = now_ + limit - frameTime / 2;
    while (!condition()) {
        if (now_ >= end) return false;
        frame(frameTime);
    }
    return true;
}

bool Rig::waitForScreen(int number, double limit) {
    return advanceUntil([&] { return screen() == number; }, limit);
}

bool Rig::waitForText(std::string_view part, double limit) {
    return advanceUntil([&] { return shows(part); }, limit);
}

void Rig::send(Input input) {
    stage_->post(std::move(input));
    // One frame for each input lets the stage deal with it before the next is posted.
    frame(frameTime);
}

void Rig::press(Key key) {
    send({key});
}

void Rig::press(std::initializer_list<Key> keys) {
    for (const Key key : keys) press(key);
}

void Rig::type(std::string_view text) {
    for (const char letter : text) {
        // A '7' carries both the digit's key and the character; any other character goes only as
        // typed text.
        Input input = isDigit(letter) ? Input{digitKey(letter - '0')} : Input();
        input.typed = letter;
        send(std::move(input));
    }
}

void Rig::touch(Vec2 point) {
    Input input;
    input.touch = point;
    send(std::move(input));
}

void Rig::touchText(std::string_view text) {
    const std::vector<VisibleText> all = visibleTexts();
    // Labels are collected in drawing order, so the search runs backwards to find the frontmost.
    const auto found = std::find_if(all.rbegin(), all.rend(), [&](const auto& label) { return label.text == text; });
    if (found == all.rend()) throw std::runtime_error("no \"" + std::string(text) + "\" on the screen");
    touch(found->box.centre());
}

std::vector<VisibleText> Rig::visibleTexts() {
    TextReader reader;
    stage_->draw(reader);
    return std::move(reader.found);
}

std::vector<std::string> Rig::texts() {
    std::vector<std::string> all;
    for (VisibleText& label : visibleTexts()) all.push_back(std::move(label.text));
    return all;
}

bool Rig::shows(std::string_view part) {
    return std::ranges::any_of(texts(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

std::vector<std::string> Rig::clipsPlayed() const {
    std::vector<std::string> clips;
    for (const auto& sound : audio.played) clips.push_back(sound.clip);
    return clips;
}

std::vector<int> Rig::screensOpened() const {
    // Relies on the wording of the console's lines: "screen 12" yields 12.
    constexpr std::string_view prefix = "screen ";
    std::vector<int> opened;
    for (const std::string& line : console.lines) {
        if (line.starts_with(prefix)) opened.push_back(std::stoi(line.substr(prefix.size())));
    }
    return opened;
}

}  // namespace bingo::rig
