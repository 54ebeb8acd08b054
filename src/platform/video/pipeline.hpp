// The GStreamer pipeline of one showing, from the file to pictures and sound.
#pragma once

#include <filesystem>

#include "platform/soundtrack.hpp"
#include "platform/video/showing.hpp"

namespace bingo::platform {

// Prepares the file and, once asked to, plays it in a loop until the showing is closed. Throws std::runtime_error for a
// file that cannot be played.
void runPipeline(const std::filesystem::path& file, Showing& showing, Soundtrack& soundtrack);

}  // namespace bingo::platform
