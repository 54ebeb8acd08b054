// Plays MP4 files of the data folder through GStreamer, which is not started before the first one is opened.
#pragma once

#include <future>
#include <vector>

#include "platform/data_folder.hpp"
#include "platform/soundtrack.hpp"

namespace bingo::platform {

// Starting GStreamer can take seconds and taking a pipeline down takes frames, so each showing has a thread for that.
// It must outlive its streams.
class VideoFiles : public Video {
public:
    VideoFiles(const DataFolder& folder, Soundtrack& soundtrack) : folder_(folder), soundtrack_(soundtrack) {}

    std::unique_ptr<VideoStream> open(const std::string& name) override;

private:
    const DataFolder& folder_;
    Soundtrack& soundtrack_;
    // Destroying one waits for its thread.
    std::vector<std::future<void>> threads_;
};

}  // namespace bingo::platform
