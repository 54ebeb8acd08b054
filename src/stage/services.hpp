// Everything outside the program, as the stage sees it. The platform provides it for real; tests simulate it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "stage/settings.hpp"
#include "stage/sprite.hpp"

namespace bingo {

class Console {
public:
    virtual ~Console() = default;
    virtual void line(std::string_view text) = 0;
    // A line about something that should not have happened.
    virtual void failure(std::string_view text) { line(text); }
};

struct HttpReply {
    // Empty on success.
    std::string error;
    std::string body;

    bool failed() const { return !error.empty(); }
};

// Destroying it cancels the request.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;
    // Nothing while the request runs; asked until it has given its reply.
    virtual std::optional<HttpReply> takeReply() = 0;
};

class Http {
public:
    // Text arrives as UTF-8. Text and pictures may have 16 MB, a video 256 MB.
    enum class Content { text, picture, video };

    virtual ~Http() = default;
    virtual std::unique_ptr<HttpRequest> get(const std::string& url, Content content) = 0;
    // Once a frame. Neither call blocks.
    virtual void poll() {}
};

// One file on its way to the disk. Destroying it leaves the saving to go on.
class SaveRequest {
public:
    virtual ~SaveRequest() = default;
    // Nothing while the file is being saved, then whether it was. A failure has been reported on the console by then.
    virtual std::optional<bool> finished() = 0;
};

// The application's data folder. Names are relative to it.
class Files {
public:
    virtual ~Files() = default;
    virtual bool exists(const std::string& name) const = 0;
    // Always a whole file, even while it is being saved.
    virtual std::optional<std::string> read(const std::string& name) const = 0;
    // Leaves the file wholly old or wholly new. A failure is reported on the console and gives false. It waits for the
    // disk, so it is for small files.
    virtual bool write(const std::string& name, std::string_view bytes) = 0;
    // The same without waiting: the file is written elsewhere, and until that is over it is the old one. Saves happen
    // in the order they were asked for, so the latest of a name wins. A name that is saved is never also written. When
    // the program ends, a save that is not over is given up, and the old file stays.
    virtual std::unique_ptr<SaveRequest> save(const std::string& name, std::string bytes) = 0;
    virtual void removeFolder(const std::string& name) = 0;
    // Once a frame. It does not block.
    virtual void poll() {}
};

class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    // Null for anything but a picture of sensible dimensions.
    virtual std::shared_ptr<const Bitmap> decode(std::string_view bytes) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;
    // Plays a clip, named as under assets/sound without the ending, over whatever is playing.
    virtual void play(const std::string& clip, double volume) = 0;
};

// One open video file. Destroying it stops picture and sound.
class VideoStream {
public:
    struct Status {
        bool ready = false;
        // Known once it is ready.
        int width = 0;
        int height = 0;
        // How often the content has reached its end.
        int ends = 0;
        // Empty while all is well.
        std::string error;
    };

    virtual ~VideoStream() = default;
    // Once a frame; also brings the newest picture into the target.
    virtual Status poll(double frameTime) = 0;
    // Plays in a loop, scaled to the size of `target`.
    virtual void play(std::shared_ptr<Bitmap> target) = 0;
};

class Video {
public:
    virtual ~Video() = default;
    // Starts preparing a file of the data folder.
    virtual std::unique_ptr<VideoStream> open(const std::string& name) = 0;
};

class Device {
public:
    virtual ~Device() = default;
    // Cheap enough to ask every frame.
    virtual bool networkReachable() = 0;
    virtual std::string uniqueId() = 0;
    virtual void keepAwake() = 0;
    virtual void quit() = 0;
};

struct Services {
    Console& console;
    Settings& settings;
    Files& files;
    Http& http;
    PictureDecoder& pictures;
    Audio& audio;
    Video& video;
    Device& device;
};

}  // namespace bingo
