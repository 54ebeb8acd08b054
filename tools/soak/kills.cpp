#include "soak/kills.hpp"

#include <cmath>
#include <map>

#include <fmt/core.h>
#include <poll.h>
#include <sys/inotify.h>

#include "host/venue.hpp"
#include "lobby/media_stamps.hpp"
#include "rig/rig.hpp"
#include "standin/dice.hpp"
#include "standin/media.hpp"

namespace bingo::soak {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view draftEnding = ".part";
constexpr const char* settingsFile = "settings.toml";
constexpr const char* videoFile = "adv.mp4";
// Large enough for a write to take a while.
constexpr std::size_t paddingBytes = 3'000'000;

struct Target {
    const char* name;
    // How the name of what is written begins.
    const char* file;
    // The kill comes at most this long after the writing has begun.
    double milliseconds;
    // The classic layout starts with the advert, the cloud layout with the lobby.
    rig::Layout layout;
};

constexpr std::array targets{Target{"settings", settingsFile, 4, rig::Layout::cloud},
                             Target{"pictures", "pictures", 60, rig::Layout::cloud},
                             Target{"video", videoFile, 20, rig::Layout::classic}};

// Tells when something in a folder is made or changed.
class FolderWatch {
public:
    explicit FolderWatch(const fs::path& folder) {
        if (inotify_add_watch(events_, folder.c_str(), IN_CREATE | IN_MODIFY) < 0) {
            throw std::runtime_error("cannot watch " + folder.string());
        }
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch() { close(events_); }

    // False if nothing happens for a minute.
    bool waitFor(std::string_view beginning) const {
        alignas(inotify_event) std::array<char, 4096> buffer{};
        for (pollfd ready{events_, POLLIN, 0}; poll(&ready, 1, 60'000) > 0;) {
            const ssize_t length = read(events_, buffer.data(), buffer.size());
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                if (event->len > 0 && std::string_view(event->name).starts_with(beginning)) return true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return false;
    }

private:
    int events_ = inotify_init1(IN_CLOEXEC);
};

// Decoders stop at the end of the content, so what follows it can tell one round's file from another's throughout.
std::string padding(int round) {
    const std::string mark = fmt::format("<{:8}>", round);
    std::string text;
    while (text.size() < paddingBytes) text += mark;
    return text;
}

void publish(standin::Server& server, int round) {
    standin::Options& options = server.options();
    options.pictures[0].stamp = options.pictures[1].stamp = options.video.stamp = std::to_string(round);
    server.clearFaults();
    server.inject(standin::edited([tail = padding(round)](std::string& body) { body += tail; }), "img/");
}

// The round in which the server sent exactly these bytes. Throws if it never did.
int roundOf(const fs::path& file) {
    const std::string bytes = host::contentsOf(file);
    const int round = bytes.size() > paddingBytes ? std::atoi(&bytes[bytes.size() - 9]) : 0;
    const standin::Options sent;
    for (const auto& medium : {sent.video, sent.pictures[0], sent.pictures[1], sent.logos[0], sent.logos[1]}) {
        if (bytes == standin::serveMedium(medium).value().body + padding(round)) return round;
    }
    throw std::runtime_error(fmt::format("{} is torn: it has {} bytes", file.string(), bytes.size()));
}

Settings::Values storedIn(const fs::path& data) {
    rig::SimulatedConsole console;
    platform::DataFolder folder(data, console);
    const platform::StoredSettings settings(folder, console);
    if (!console.failures.empty()) throw std::runtime_error(console.failures.front());
    return settings.values();
}

void checkSettings(const Settings::Values& before, Settings::Values after, int round) {
    for (const auto& [key, value] : before) {
        const bool renewed =
            key.starts_with("UAK") && after[key] == Settings::Values::mapped_type(std::to_string(round));
        if (after[key] != value && !renewed) throw std::runtime_error("the setting " + key + " is neither old nor new");
    }
    if (after["UAK1"] != after["UAK2"]) throw std::runtime_error("the settings are half old and half new");
}

// A stamp must never vouch for a file that is older than itself, or that file would never be fetched again.
void checkMedia(const fs::path& data, const Settings::Values& settings) {
    const auto stamp = [&](const char* key) {
        return settings.contains(key) ? std::atoi(std::get<std::string>(settings.at(key)).c_str()) : 0;
    };
    const int video = fs::exists(data / videoFile) ? roundOf(data / videoFile) : 0;
    if (video < stamp(fetchedVideoKey)) throw std::runtime_error("the video is older than its stamp");
    std::error_code noPictures;
    for (const auto& file : fs::directory_iterator(data / "pictures", noPictures)) {
        if (file.path().extension() == draftEnding) continue;
        if (roundOf(file) < stamp("UAK1")) throw std::runtime_error("a picture is older than its stamp");
    }
}

std::map<fs::path, fs::file_time_type> drafts(const fs::path& data) {
    std::map<fs::path, fs::file_time_type> found;
    for (const auto& file : fs::recursive_directory_iterator(data)) {
        if (file.path().extension() == draftEnding) found[file] = file.last_write_time();
    }
    return found;
}

// True if the kill cut a write short.
bool playRound(host::Venue& venue, const Target& target, int round, standin::Dice& dice) {
    const fs::path& data = venue.data.path();
    venue.withServer([&](standin::Server& server) { publish(server, round); });
    venue.store(rig::television(target.layout));
    if (target.file == videoFile) venue.store({{newestVideoKey, std::to_string(round)}, {"NDLD", 1}});
    const Settings::Values before = storedIn(data);
    const auto oldDrafts = drafts(data);

    const FolderWatch watch(data);
    host::ChildProcess program = venue.switchOn();
    if (!watch.waitFor(target.file)) throw std::runtime_error("the program wrote nothing:\n" + program.output());
    // Short waits are the likelier ones, since a small file is soon written.
    const double wait = target.milliseconds * std::pow(dice.below(1000) / 1000.0, 3);
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
    program.signal(SIGKILL);
    if (program.wait() != -SIGKILL) throw std::runtime_error("the program ended by itself:\n" + program.output());

    const Settings::Values after = storedIn(data);
    checkSettings(before, after, round);
    checkMedia(data, after);
    return !std::ranges::includes(oldDrafts, drafts(data));
}

}  // namespace

void killWhileWriting(int rounds, std::uint64_t seed) {
    // The next match stays far off, however long this takes.
    host::Venue venue("320x180", {.firstMatchIn = 3 * standin::secondsPerHour, .minutesBetweenMatches = 600},
                      {{"UAK1", "0"}, {"UAK2", "0"}});
    standin::Dice dice(seed, 0);
    std::array<int, targets.size()> kills{};
    std::array<int, targets.size()> cutShort{};
    for (int round = 1; round <= rounds; ++round) {
        const std::size_t turn = static_cast<std::size_t>(round - 1) % targets.size();
        ++kills[turn];
        if (playRound(venue, targets[turn], round, dice)) ++cutShort[turn];
    }
    for (std::size_t turn = 0; turn < targets.size(); ++turn) {
        fmt::print("{}: {} kills, of which {} left a draft behind\n", targets[turn].name, kills[turn], cutShort[turn]);
    }
    fmt::print("Every file was wholly old or wholly new.\n");
}

}  // namespace bingo::soak
