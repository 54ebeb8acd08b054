// Sound through SDL_mixer: overlapping clips, and the soundtrack of a video under them.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/soundtrack.hpp"
#include "stage/services.hpp"

namespace bingo::platform {

// Opening the device and decoding a clip each take longer than a frame, so both happen on a thread of their own, which
// also writes to the console. A clip is in memory only while it plays. With no sound device the clips are dropped, and
// the device is looked for again from time to time.
class Mixer : public Audio {
public:
    // A clip is <folder>/<name>.wav if an operator has put one there, else <folder>/<name>.ogg.
    Mixer(std::filesystem::path folder, Console& console);
    ~Mixer() override;

    void play(const std::string& clip, double volume) override;
    Soundtrack& soundtrack() { return soundtrack_; }

private:
    struct Cue {
        std::string clip;
        double volume;
    };
    class Output;

    void work(const std::stop_token& stop);
    std::optional<Cue> nextCue(const std::stop_token& stop);

    std::filesystem::path folder_;
    Console& console_;
    Soundtrack soundtrack_;
    std::mutex mutex_;
    std::condition_variable_any cueArrived_;
    std::deque<Cue> cues_;
    std::jthread worker_;
};

}  // namespace bingo::platform
