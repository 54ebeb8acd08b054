#include "lobby/advert_video.hpp"

#include <algorithm>
#include <array>

#include "feed/anim.hpp"
#include "feed/navigation.hpp"
#include "feed/stored_values.hpp"
#include "lobby/media_stamps.hpp"
#include "stage/download.hpp"
#include "stage/save.hpp"
#include "stage/stage.hpp"

namespace bingo {
namespace {

constexpr const char* localCopy = "adv.mp4";

// All in seconds.
constexpr double waitAfterDownload = 2;
constexpr double furtherWaitForSubDomain = 5;
constexpr double longestPreparation = 15;
constexpr double longestStill = 60;
// A slow link may take its time over a large video, but the next match must not be missed for it.
constexpr double longestDownload = 300;

// Such a file is a row of boxes, each of which opens with four bytes of length and then its name.
bool beginsLikeMp4(std::string_view bytes) {
    constexpr std::array<std::string_view, 6> firstBoxes{"ftyp", "moov", "mdat", "free", "skip", "wide"};
    return bytes.size() > 8 && std::ranges::count(firstBoxes, bytes.substr(4, 4)) != 0;
}

}  // namespace

void Videoload::onStart() {
    videoLastPlayed_New = stage().settings().text(newestVideoKey);
    videoLastPlayed_Old = stage().settings().text(fetchedVideoKey);
    videoPlay->onEnd.emplace_back([self = Ref(*this)] { self->EndReached(); });
    videoPlay->onError.emplace_back(
        [self = Ref(*this)](const std::string& why) { self->VideoPlay_errorReceived(why); });
    if (videoLastPlayed_New == videoLastPlayed_Old && stage().services().files.exists(localCopy)) {
        prepare();
    } else {
        start(DownloadVideo());
    }
}

void Videoload::onFrame(double frameTime) {
    idle_ += frameTime;
    if (PlayController == preparing) {
        if (videoPlay->prepared()) return play();
        if (idle_ >= longestPreparation) leaveForLobby();
    } else if (PlayController == playing) {
        const std::uint64_t picture = videoPlay->target->revision;
        if (std::exchange(lastPicture_, picture) != picture) idle_ = 0;
        if (idle_ >= longestStill) leaveForLobby();
    }
    if (controller1 && !std::exchange(controller2, true)) {
        videoPlay->onEnd.emplace_back([self = Ref(*this)] { self->EndReached2(); });
    }
}

Task Videoload::DownloadVideo() {
    const auto url = dataAddress(hosts, stage().settings(), "img/video.mp4");
    {
        // The reply may be very large, so it goes before the waits begin: into the file, or away.
        HttpReply reply = co_await Download(stage(), url, Http::Content::video, longestDownload);
        if (worthKeeping(reply) && co_await Save(stage(), localCopy, std::move(reply.body))) {
            stage().settings().set(fetchedVideoKey, videoLastPlayed_New);
        }
    }
    if (!stage().services().files.exists(localCopy)) {
        leaveForLobby();
        co_return;
    }
    co_await seconds(waitAfterDownload);
    if (stage().settings().text("SVCODE") != noSubDomain) co_await seconds(furtherWaitForSubDomain);
    prepare();
}

void Videoload::EndReached2() {
    videoPlay->stop();
    cortina->setInteger(anim::NextAnim, anim::curtainsClose);
}

void Videoload::VideoPlay_errorReceived(const std::string& /*message*/) {
    // A copy that will not even open is not the server's video, whatever the download said.
    if (PlayController == preparing) stage().settings().set(fetchedVideoKey, noVideoFetched);
    leaveForLobby();
}

bool Videoload::worthKeeping(const HttpReply& reply) const {
    if (reply.failed()) stage().log(reply.error);
    // A network's log-in page arrives as a success too, and must not take the place of a good copy.
    return !reply.failed() && beginsLikeMp4(reply.body);
}

void Videoload::prepare() {
    PlayController = preparing;
    idle_ = 0;
    videoPlay->file = localCopy;
    videoPlay->prepare();
}

void Videoload::play() {
    const int width = videoPlay->width();
    const int height = videoPlay->height();
    const int divisor = isLight(ResgateDeCenaAtual::Instance->actualScene) ? 4 : 2;
    if (width < height) videoTex->cover.keepAspect = true;
    videoPlay->target = std::make_shared<Bitmap>(std::max(1, width / divisor), std::max(1, height / divisor));
    videoTex->sprite = Sprite(videoPlay->target);

    cortina->setInteger(anim::NextAnim, anim::curtainsOpen);
    videoPlay->play();
    PlayController = playing;
    idle_ = 0;
}

void Videoload::leaveForLobby() {
    PlayController = failed;
    const bool light =
        isLight(ResgateDeCenaAtual::Instance->actualScene) || stage().settings().integer("VER") == Quality_Low;
    stage().openScreen(light ? Scene_LobbyLight : Scene_Lobby);
}

}  // namespace bingo
