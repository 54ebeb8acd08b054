/*
 * Turns steps written as text, such as "key:up", into calls on the rig and the camera.
 * Director::perform splits a step into verb and argument, finds the verb in a table and runs it at
 * once, so the steps of a script act on one running show. Waiting steps let virtual time pass
 * until their condition holds, and throw if it does not. Pictures go through shoot, whether named
 * by the script or numbered by film.
 */
#include "film/script.hpp"

#include <map>

#include <fmt/core.h>

namespace bingo::film {
namespace {

// In seconds of the virtual clock. The message in expect speaks of half an hour, so the two have
// to change together.
constexpr double patience = 1800;

Key keyNamed(const std::string& name) {
    static const std::map<std::string, Key> keys{
        {"submit", Key::submit}, {"back", Key::back},   {"up", Key::up},       {"down", Key::down}, {"left", Key::left},
        {"right", Key::right},   {"space", Key::space}, {"erase", Key::erase}, {"b", Key::b},       {"c", Key::c},
        {"d", Key::d},           {"e", Key::e},         {"i", Key::i},         {"p", Key::p},       {"u", Key::u}};
    if (!keys.contains(name)) throw std::invalid_argument("no such key");
    return keys.at(name);
}

// std::stod stops at the first character that is no part of a number, so "40,10" gives 40 from the
// whole text and 10 from what follows the comma. Text that does not start with a number makes it
// throw.
Vec2 pair(const std::string& text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) throw std::invalid_argument("two numbers are needed");
    return {std::stod(text), std::stod(text.substr(comma + 1))};
}

void expect(bool happened) {
    if (!happened) throw std::runtime_error("it did not happen within half an hour");
}

}  // namespace

const char* const scriptHelp = R"(Steps:
  wait:SECONDS     let time pass
  screen:N         wait until screen N is open
  text:PART        wait until a visible text contains PART
  sound:PART       wait until a clip whose name contains PART is played
  key:NAME         submit, back, up, down, left, right, space, erase, or a letter
  type:TEXT        type on a keyboard; digits are also pressed as keys
  touch:X,Y        touch a point, in layout units
  tap:TEXT         touch the label with this text
  network:on|off
  server:up|down
  shot:NAME        write NAME.png
  film:N,SECONDS   write N numbered pictures, SECONDS apart
With no steps it films the whole show: lobby, match, advert and lobby again.)";

void Director::perform(const std::string& step) {
    // Only the first colon divides, so "text:20:30" looks for "20:30". Without a colon the whole
    // step is the verb and its argument is empty.
    const std::size_t colon = step.find(':');
    const std::string verb = step.substr(0, colon);
    const std::string what = colon == std::string::npos ? "" : step.substr(colon + 1);
    // Counted before the step runs, so that a clip from an earlier step does not satisfy "sound";
    // only those added after this point are searched.
    const std::size_t heard = rig_.audio.played.size();
    const auto played = [&] {
        return std::any_of(rig_.audio.played.begin() + static_cast<std::ptrdiff_t>(heard), rig_.audio.played.end(),
                           [&](const auto& sound) { return sound.clip.find(what) != std::string::npos; });
    };
    // The entries refer to the locals above, so the table is built anew for each step and must not
    // outlive the call. For "network" any word but "on" means off, and for "server" any word but
    // "up" means down.
    const std::map<std::string, std::function<void()>> verbs{
        {"wait", [&] { rig_.advance(std::stod(what)); }},
        {"screen", [&] { expect(rig_.waitForScreen(std::stoi(what), patience)); }},
        {"text", [&] { expect(rig_.waitForText(what, patience)); }},
        {"sound", [&] { expect(rig_.advanceUntil(played, patience)); }},
        {"key", [&] { rig_.press(keyNamed(what)); }},
        {"type", [&] { rig_.type(what); }},
        {"touch", [&] { rig_.touch(pair(what)); }},
        {"tap", [&] { rig_.touchText(what); }},
        {"network", [&] { rig_.device.online = what == "on"; }},
        {"server", [&] { what == "up" ? rig_.server.clearFaults() : rig_.server.inject(standin::refused()); }},
        {"shot", [&] { shoot(what); }},
        {"film", [&] { film(static_cast<int>(pair(what).x), pair(what).y); }},
    };
    try {
        if (!verbs.contains(verb)) throw std::invalid_argument("no such step");
        verbs.at(verb)();
    } catch (const std::exception& error) {
        // Puts the step before the reason, as in "key:x: no such key".
        throw std::runtime_error(step + ": " + error.what());
    }
}

void Director::shoot(const std::string& name) {
    const std::filesystem::path file = folder_ / (name + ".png");
    camera_.save(rig_.stage(), file);
    fmt::print("{}  screen {} at {:.1f} s\n", file.string(), rig_.screen(), rig_.now());
}

void Director::film(int pictures, double interval) {
    for (int i = 0; i < pictures; ++i) {
        // The counter belongs to the Director, so a second "film" step continues the numbering:
        // after 0040 comes 0041. Time also passes after the last picture, so the next step starts
        // one interval later.
        shoot(fmt::format("{:04}", ++pictures_));
        rig_.advance(interval);
    }
}

}  // namespace bingo::film
