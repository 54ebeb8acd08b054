// What the frame loop and GStreamer's threads share of one open video.
#pragma once

#include <atomic>
#include <mutex>

#include "stage/services.hpp"

namespace bingo::platform {

struct Showing {
    // Set once the stream has been destroyed.
    std::atomic<bool> closed = false;

    // Guards all that follows.
    std::mutex mutex;
    VideoStream::Status status;
    // Empty until the frame loop asks for playing; then the newest picture, at the size that it wants.
    Bitmap picture;
};

}  // namespace bingo::platform
