/*
 * Passes samples from one thread to another through a queue under a mutex. push cuts an overlong
 * backlog before it appends; take waits for a reserve, then hands samples over until it comes up
 * short.
 */
#include "platform/soundtrack.hpp"

#include <algorithm>

namespace bingo::platform {
namespace {

constexpr std::ptrdiff_t samplesIn(std::ptrdiff_t milliseconds) {
    return sampleRate * milliseconds / 1000 * soundChannels;
}

// The two threads are never quite in step; this much in hand keeps the sound from crackling.
constexpr std::ptrdiff_t reserve = samplesIn(50);
constexpr std::ptrdiff_t mostWaiting = samplesIn(500);

}  // namespace

void Soundtrack::push(std::span<const std::int16_t> samples) {
    const std::lock_guard lock(mutex_);
    // Above 44100 waiting samples (500 ms) only the newest 4410 (50 ms) stay, so the sound catches
    // up.
    if (std::ssize(samples_) > mostWaiting) samples_.erase(samples_.begin(), samples_.end() - reserve);
    samples_.insert(samples_.end(), samples.begin(), samples.end());
}

void Soundtrack::take(std::span<std::int16_t> out) {
    const std::lock_guard lock(mutex_);
    std::ranges::fill(out, 0);
    if (!flowing_ && std::ssize(samples_) < std::ssize(out) + reserve) return;
    const std::ptrdiff_t count = std::min(std::ssize(out), std::ssize(samples_));
    std::copy_n(samples_.begin(), count, out.begin());
    samples_.erase(samples_.begin(), samples_.begin() + count);
    // Coming up short means that the reserve must build up again first.
    flowing_ = count == std::ssize(out);
}

void Soundtrack::clear() {
    const std::lock_guard lock(mutex_);
    samples_.clear();
    flowing_ = false;
}

}  // namespace bingo::platform
