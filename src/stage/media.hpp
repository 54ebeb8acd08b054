// Sound and video as components of a screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/component.hpp"
#include "stage/services.hpp"

namespace bingo {

// A sound by its name under assets/sound, without the ending: "numbers/7".
using Clip = std::string;

class AudioSource : public Component {
public:
    // One-shots overlap, and none stops another. An empty clip plays nothing.
    void playOneShot(const Clip& clip) const;

    double volume = 1;
};

// Plays a file of the data folder in a loop.
class VideoPlayer : public Component {
public:
    void onFrame(double frameTime) override;

    // Opens the file, unless it is open already.
    void prepare();
    bool prepared() const { return status_.ready; }
    int width() const { return status_.width; }
    int height() const { return status_.height; }
    void play();
    // The target keeps the last picture.
    void stop();

    std::string file;
    // Receives the pictures, at its own size.
    std::shared_ptr<Bitmap> target;
    // Called at each end of the content, and once for an error.
    std::vector<std::function<void()>> onEnd;
    std::vector<std::function<void(const std::string& message)>> onError;

private:
    std::unique_ptr<VideoStream> stream_;
    VideoStream::Status status_;
};

}  // namespace bingo
