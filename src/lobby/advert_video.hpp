// The advert: keeps a copy of the server's video, plays it twice behind a curtain, and gives way to the lobby when it
// cannot.
#pragma once

#include <string>

#include "feed/address.hpp"
#include "stage/animator.hpp"
#include "stage/media.hpp"

namespace bingo {

class Videoload : public Component {
public:
    enum PlayState : int { nothingToPlay = 0, preparing = 1, playing = 2, failed = 3 };

    void onStart() override;
    void onFrame(double frameTime) override;

    Task DownloadVideo();
    // At the first end of the content and at the second.
    void EndReached() { controller1 = true; }
    void EndReached2();
    void VideoPlay_errorReceived(const std::string& message);

    HostWords hosts;
    Ref<VideoPlayer> videoPlay;
    Ref<Image> videoTex;
    // Once it has closed, its timeline leaves the screen.
    Ref<Animator> cortina;

    PlayState PlayController = nothingToPlay;
    // The content has ended once, and EndReached2 is listening for the next end.
    bool controller1 = false;
    bool controller2 = false;
    // The stamps of the server's video and of the copy on disk.
    std::string videoLastPlayed_New;
    std::string videoLastPlayed_Old;

private:
    bool worthKeeping(const HttpReply& reply) const;
    void prepare();
    void play();
    void leaveForLobby();

    // Seconds since the player was last seen to do anything.
    double idle_ = 0;
    std::uint64_t lastPicture_ = 0;
};

}  // namespace bingo
