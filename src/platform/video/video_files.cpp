/*
 * Opens videos, each run by a thread of its own, and gives the caller a stream to start and follow
 * it. Stream and thread meet in a shared Showing: the stream asks for a size and reports the
 * closing, the thread delivers pictures, status and errors.
 */
#include "platform/video/video_files.hpp"

#include <algorithm>
#include <utility>

#include <malloc.h>

#include "platform/video/pipeline.hpp"

namespace bingo::platform {
namespace {

class Stream : public VideoStream {
public:
    explicit Stream(std::shared_ptr<Showing> showing) : showing_(std::move(showing)) {}
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() override { showing_->closed = true; }

    Status poll(double /*frameTime*/) override {
        const std::lock_guard lock(showing_->mutex);
        const Bitmap& picture = showing_->picture;
        // Nothing is copied before play has set a target, or while the revision is unchanged. Of
        // several pictures since the last poll only the newest is seen.
        if (target_ && std::exchange(revisionShown_, picture.revision) != picture.revision) {
            target_->pixels = picture.pixels;
            ++target_->revision;
        }
        // One end a frame, so that a long frame cannot hide one.
        Status status = showing_->status;
        // With 3 ends counted and 1 told, this poll reports 2 and the next one 3.
        status.ends = endsTold_ = std::min(status.ends, endsTold_ + 1);
        return status;
    }

    void play(std::shared_ptr<Bitmap> target) override {
        const std::lock_guard lock(showing_->mutex);
        if (target->pixels.empty()) showing_->status.error = "the picture is too small to show";
        // Pixels in the shared picture are the pipeline's signal to start playing, and its size is
        // what the frames are scaled to.
        showing_->picture = Bitmap(target->width, target->height);
        revisionShown_ = 0;
        target_ = std::move(target);
    }

private:
    std::shared_ptr<Showing> showing_;
    std::shared_ptr<Bitmap> target_;
    std::uint64_t revisionShown_ = 0;
    int endsTold_ = 0;
};

void show(const std::filesystem::path& file, std::shared_ptr<Showing> showing, Soundtrack& soundtrack) {
    try {
        runPipeline(file, *showing, soundtrack);
    } catch (const std::exception& error) {
        const std::lock_guard lock(showing->mutex);
        showing->status.ready = false;
        showing->status.error = error.what();
    }
    // Given up before the trimming, so that the picture's memory can go back too if the stream is
    // already gone. The pipeline has been taken down by now and pushes no more sound after the
    // clearing.
    showing.reset();
    soundtrack.clear();
    // The decoder's buffers go back to the system instead of waiting in the heap for the next advert.
    malloc_trim(0);
}

}  // namespace

std::unique_ptr<VideoStream> VideoFiles::open(const std::string& name) {
    // Drops only threads that have finished, so opening a video does not wait for an earlier one.
    std::erase_if(threads_, [](const std::future<void>& thread) {
        return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    auto showing = std::make_shared<Showing>();
    // Must take its share before the call below moves `showing` away.
    auto stream = std::make_unique<Stream>(showing);
    threads_.push_back(
        std::async(std::launch::async, show, folder_.pathOf(name), std::move(showing), std::ref(soundtrack_)));
    return stream;
}

}  // namespace bingo::platform
