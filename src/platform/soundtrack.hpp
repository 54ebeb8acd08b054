// The sound of a video on its way from the decoder's thread to the mixer's.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <span>

namespace bingo::platform {

// The form of all sound in the program: interleaved signed 16-bit samples.
constexpr int sampleRate = 44'100;
constexpr int soundChannels = 2;

class Soundtrack {
public:
    // Samples come at the pace at which they are to be heard. Those that nobody takes are dropped.
    void push(std::span<const std::int16_t> samples);
    // Fills `out`, with silence while there is too little.
    void take(std::span<std::int16_t> out);
    void clear();

private:
    std::mutex mutex_;
    std::deque<std::int16_t> samples_;
    bool flowing_ = false;
};

}  // namespace bingo::platform
