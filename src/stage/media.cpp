/*
 * Passes sounds to the audio service and drives a video stream by polling it once a frame. A video
 * goes through prepare(), then at least one onFrame() that finds it ready, then play() with a
 * target set. After an error, polling rests until stop() clears the status.
 */
#include "stage/media.hpp"

#include "stage/stage.hpp"

namespace bingo {

void AudioSource::playOneShot(const Clip& clip) const {
    if (!clip.empty()) stage().services().audio.play(clip, volume);
}

void VideoPlayer::onFrame(double frameTime) {
    if (!stream_ || !status_.error.empty()) return;
    const VideoStream::Status now = stream_->poll(frameTime);
    // The count of ends is compared with the last poll, so several ends within one frame call the
    // handlers once.
    const bool ended = now.ends > status_.ends;
    status_ = now;
    // Copies, since a handler may add another.
    if (!now.error.empty()) {
        status_.ready = false;
        for (const auto& handler : std::vector(onError)) handler(now.error);
    } else if (ended) {
        for (const auto& handler : std::vector(onEnd)) handler();
    }
}

void VideoPlayer::prepare() {
    if (!stream_) stream_ = stage().services().video.open(file);
}

void VideoPlayer::play() {
    if (!prepared() || !target) throw std::logic_error("the video is not ready to play");
    stream_->play(target);
}

void VideoPlayer::stop() {
    stream_.reset();
    // Also forgets the error and the count of ends, which would otherwise be held against the next
    // stream.
    status_ = {};
}

}  // namespace bingo
