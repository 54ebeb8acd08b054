/*
 * Acts out network, disk and video for a program that runs on a virtual clock. An HTTP request has
 * its outcome settled as it is made and only holds it back until the clock, read by reference,
 * reaches the due time. A save instead waits in a queue until a poll finds the disk idle, and
 * whether it succeeds is decided then. Streams keep their progress in the video object they came
 * from, where faults can also be switched on while they play.
 */
#include "rig/simulated_services.hpp"

#include <utility>

namespace bingo::rig {
namespace {

constexpr double silenceLimit = 30;

class SimulatedRequest : public HttpRequest {
public:
    // The clock is held by reference, so a request falls due as time advances without being told;
    // the clock must outlive it.
    SimulatedRequest(HttpReply reply, double due, const double& now) : reply_(std::move(reply)), due_(due), now_(now) {}
    std::optional<HttpReply> takeReply() override {
        if (now_ < due_) return std::nullopt;
        // Moves the reply out, so only the first take after the due time gets it whole.
        return std::move(reply_);
    }

private:
    HttpReply reply_;
    double due_;
    const double& now_;
};

HttpReply received(standin::Reply reply) {
    using standin::Delivery;
    const bool trickles = reply.delivery == Delivery::trickle;
    // Comes before the status checks: a reply delayed by 45 seconds times out whatever its status,
    // unless it trickles, which keeps the line from falling silent.
    if (reply.delivery == Delivery::silent || (reply.delay >= silenceLimit && !trickles)) return {"timed out", ""};
    if (reply.delivery == Delivery::refused) return {"connection refused", ""};
    if (reply.status >= 400) return {"status " + std::to_string(reply.status), ""};
    if (reply.delivery == Delivery::cutOff) return {"the reply was cut off", ""};
    return {"", std::move(reply.body)};
}

class SimulatedSave : public SaveRequest {
public:
    // Shares the outcome with the queue entry, so either may go first. If the entry is dropped
    // unfinished, the outcome stays empty for good.
    explicit SimulatedSave(std::shared_ptr<const std::optional<bool>> outcome) : outcome_(std::move(outcome)) {}
    std::optional<bool> finished() override { return *outcome_; }

private:
    std::shared_ptr<const std::optional<bool>> outcome_;
};

class SimulatedStream : public VideoStream {
public:
    SimulatedStream(SimulatedVideo& video, bool playable) : video_(video), playable_(playable) {}

    Status poll(double frameTime) override {
        // Before play() there is no target to touch. A stalled video keeps its time and its
        // revision, yet reports no error.
        if (playing_ && !video_.stalled) {
            video_.playedFor += frameTime;
            ++target_->revision;
        }
        const double time = playing_ ? video_.playedFor : 0;
        // The frame's time is already added, so a limit of 0 fails at the first poll after play().
        // With a length of 6, 13 seconds played count as 2 whole rounds.
        const bool failed = !playable_ || (playing_ && video_.failsAt && time >= *video_.failsAt);
        return {!failed && !video_.neverReady, video_.width, video_.height, static_cast<int>(time / video_.length),
                failed ? "cannot play the file" : ""};
    }

    void play(std::shared_ptr<Bitmap> target) override {
        playing_ = true;
        video_.playedFor = 0;
        video_.targetSize = {target->width, target->height};
        std::fill(target->pixels.begin(), target->pixels.end(), 0xFF1668CF);
        target_ = std::move(target);
    }

private:
    SimulatedVideo& video_;
    bool playable_;
    bool playing_ = false;
    std::shared_ptr<Bitmap> target_;
};

}  // namespace

std::unique_ptr<HttpRequest> SimulatedHttp::get(const std::string& url, Content /*content*/) {
    urls.push_back(url);
    const std::size_t slash = url.find('/', std::string_view("http://").size());
    const bool hostExists = slash != std::string::npos && url.substr(0, slash).find("..") == std::string::npos;
    standin::Reply reply{.delivery = standin::Delivery::refused};
    if (device_.online && hostExists) reply = server_.handle(url.substr(slash + 1), now_);

    // Failures take time too: with the latency of 0.1, a silent server is reported after 30.1
    // seconds, while a reply that trickles for 45 arrives after 45.1.
    double wait = std::min(reply.delay, silenceLimit);
    if (reply.delivery == standin::Delivery::silent) wait = silenceLimit;
    if (reply.delivery == standin::Delivery::trickle) wait = reply.delay;
    return std::make_unique<SimulatedRequest>(received(std::move(reply)), now_ + latency + wait, now_);
}

std::optional<std::string> SimulatedFiles::read(const std::string& name) const {
    if (!exists(name)) return std::nullopt;
    return contents.at(name);
}

bool SimulatedFiles::write(const std::string& name, std::string_view bytes) {
    if (!full) contents[name] = bytes;
    return !full;
}

std::unique_ptr<SaveRequest> SimulatedFiles::save(const std::string& name, std::string bytes) {
    auto outcome = std::make_shared<std::optional<bool>>();
    saving_.push_back({name, std::move(bytes), outcome});
    return std::make_unique<SimulatedSave>(std::move(outcome));
}

void SimulatedFiles::poll() {
    if (busy) return;
    // Empties the queue first and ends the saves in the order they were asked for, so the later of
    // two under one name wins. On a full disk the old contents stay.
    for (Saving& saving : std::exchange(saving_, {})) {
        if (!full) contents[saving.name] = std::move(saving.bytes);
        *saving.outcome = !full;
    }
}

void SimulatedFiles::removeFolder(const std::string& name) {
    // The slash keeps a folder "a" from taking the files of "ab" with it.
    std::erase_if(contents, [&](const auto& file) { return file.first.starts_with(name + "/"); });
}

std::shared_ptr<const Bitmap> SimulatedPictures::decode(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") ? std::make_shared<Bitmap>(16, 9) : nullptr;
}

std::unique_ptr<VideoStream> SimulatedVideo::open(const std::string& name) {
    // An MP4 file has its "ftyp" mark behind a four-byte size. A missing file reads as empty, so
    // it still yields a stream, whose poll reports the failure.
    return std::make_unique<SimulatedStream>(*this, files_.read(name).value_or("").find("ftyp") == 4);
}

}  // namespace bingo::rig
