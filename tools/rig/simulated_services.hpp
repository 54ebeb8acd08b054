// The outside world in memory and on the virtual clock: network, disk, sound, video, device and console.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stage/services.hpp"
#include "standin/server.hpp"

namespace bingo::rig {

class SimulatedConsole : public Console {
public:
    void line(std::string_view text) override { lines.emplace_back(text); }
    void failure(std::string_view text) override { failures.emplace_back(text); }

    std::vector<std::string> lines;
    std::vector<std::string> failures;
};

class SimulatedDevice : public Device {
public:
    bool networkReachable() override { return online; }
    std::string uniqueId() override { return "0f8fad5b-d9cb-469f-a165-70867728950e"; }
    void keepAwake() override { awake = true; }
    void quit() override { hasQuit = true; }

    bool online = true;
    bool awake = false;
    bool hasQuit = false;
};

// Answers from the stand-in server, with the time limits of the real client.
class SimulatedHttp : public Http {
public:
    SimulatedHttp(standin::Server& server, const SimulatedDevice& device, const double& now)
        : server_(server), device_(device), now_(now) {}
    std::unique_ptr<HttpRequest> get(const std::string& url, Content content) override;

    double latency = 0.1;
    // Every address asked for.
    std::vector<std::string> urls;

private:
    standin::Server& server_;
    const SimulatedDevice& device_;
    const double& now_;
};

// A save is over in the next frame that finds the disk idle, and fails if the disk is full by then.
class SimulatedFiles : public Files {
public:
    bool exists(const std::string& name) const override { return contents.contains(name); }
    std::optional<std::string> read(const std::string& name) const override;
    bool write(const std::string& name, std::string_view bytes) override;
    std::unique_ptr<SaveRequest> save(const std::string& name, std::string bytes) override;
    void removeFolder(const std::string& name) override;
    // Ends the saves asked for until now.
    void poll() override;
    // Loses the saves that are not over, as a power cut would.
    void cutPower() { saving_.clear(); }

    std::size_t savesPending() const { return saving_.size(); }

    std::map<std::string, std::string> contents;
    bool full = false;
    // No save is over while it is set: a slow disk.
    bool busy = false;

private:
    struct Saving {
        std::string name;
        std::string bytes;
        std::shared_ptr<std::optional<bool>> outcome;
    };

    std::vector<Saving> saving_;
};

// Takes whatever begins like a PNG file for a small picture.
class SimulatedPictures : public PictureDecoder {
public:
    std::shared_ptr<const Bitmap> decode(std::string_view bytes) override;
};

class SimulatedAudio : public Audio {
public:
    struct Sound {
        std::string clip;
        double time;
    };

    explicit SimulatedAudio(const double& now) : now_(now) {}
    void play(const std::string& clip, double /*volume*/) override { played.push_back({clip, now_}); }

    std::vector<Sound> played;

private:
    const double& now_;
};

// Plays whatever begins like an MP4 file, as a plain blue picture.
class SimulatedVideo : public Video {
public:
    explicit SimulatedVideo(const Files& files) : files_(files) {}
    std::unique_ptr<VideoStream> open(const std::string& name) override;

    int width = 1280;
    int height = 720;
    double length = 6;
    bool neverReady = false;
    // It plays no further, and reports nothing.
    bool stalled = false;
    // Seconds into the playing at which the player fails.
    std::optional<double> failsAt;

    // Of the latest playing.
    double playedFor = 0;
    Vec2 targetSize;

private:
    const Files& files_;
};

}  // namespace bingo::rig
