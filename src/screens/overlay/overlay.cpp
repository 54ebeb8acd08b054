#include "screens/overlay/overlay.hpp"

#include "feed/screen_numbers.hpp"
#include "intake/match_intake.hpp"
#include "screens/kit/kit.hpp"
#include "screens/overlay/notice.hpp"

namespace bingo {
namespace {

constexpr int reconnectionInterval = 10;

// In the strip under the panels, on either side of the lobby's replay button.
constexpr Vec2 feedDotCentre{1806, 1018};
constexpr Box noNetworkBox{1396, 976, 92, 92};

Image& addFeedDot(const Screen& screen) {
    // A waiting room is trying from the start, so that the overlay's watch also catches a first download that hangs.
    // The other screens have a dot of their own, and show this one only once the feed has something to say.
    const Color first = isWaitingRoom(screen.number) ? statusColor::trying : transparent;
    Image& dot = addStatusDot(screen.root, feedDotCentre, first);
    dot.object().drawOrder = overlay::noticeDrawOrder - 1;
    return dot;
}

}  // namespace

Image& addStatusDot(Object& parent, Vec2 centre, Color color) {
    const Plate lamp{.radius = kit::pill, .fill = {white, rgb(0xB4B4B4)}, .border = 3, .edge = black.withAlpha(0.7)};
    return addImage(parent, Box::around(centre, {24, 24}), lamp, color);
}

LoadingData& addFeed(const Screen& screen) {
    Object& holder = screen.root.child("feed");
    LoadingData& feed = holder.add<LoadingData>();
    feed.intake = holder.add<MatchIntake>();
    feed.hosts = screen.config.server.hosts;
    feed.versionSent = screen.config.server.matchVersion;
    feed.isReplay = isReplaySelection(screen.number);
    feed.callJsonAgain_DefinedTime = retryWait;
    feed.timer_Call_Json_Again = retryWait;
    feed.knobColor_LobbyCompleted = statusColor::completed;
    feed.knobColor_LobbyTrying = statusColor::trying;
    feed.knobColor_LobbyError = statusColor::error;
    if (awaitsMatch(screen.number)) feed.knob_Feedback = addFeedDot(screen);
    return feed;
}

ErrorScreen_Controller& addErrorOverlay(const Screen& screen) {
    const overlay::Notice notice = overlay::addNotice(screen, "error overlay");
    auto& entrance = notice.root->add<Animator>();
    overlay::addEntrance(entrance, notice, "shown");
    entrance.enabled = false;

    Image& noNetwork = addImage(screen.root, noNetworkBox, "icon/no-network");
    noNetwork.object().drawOrder = overlay::noticeDrawOrder + 1;
    noNetwork.enabled = false;

    auto& controller = screen.root.add<ErrorScreen_Controller>();
    controller.errorScreen = entrance;
    controller.errorMessage = notice.message;
    controller.WiFi_Off_Icon = noNetwork;
    controller.Situation_4_TimeToTryReconnection = reconnectionInterval;
    controller.verifyColor_Yellow = statusColor::trying;
    controller.verifyColor_Red = statusColor::error;
    controller.colorCountdown_Yellow = ErrorScreen_Controller::knobWatchTime;
    controller.colorCountdown_Red = ErrorScreen_Controller::knobWatchTime;
    return controller;
}

ErrorDetection& addWatchdog(const Screen& screen, Label& watched) {
    const overlay::Notice notice = overlay::addNotice(screen, "watchdog panel");
    auto& timeline = notice.root->add<Animator>();

    auto& watchdog = screen.root.child("watchdog").add<ErrorDetection>();
    watchdog.errorScreenText_Localize = "O sorteio não foi carregado._-_Voltando ao início...";
    watchdog.errorScreenText = notice.message;
    watchdog.gameplay_ErrorScreen = timeline;
    watchdog.detectError = watched;

    timeline.state("hidden").when(anim::NextAnim, anim::noticeRises, "rising");
    overlay::addEntrance(timeline, notice, "rising").then("waiting");
    // The watchdog leaves at the fourth beat; it is gone, and takes the panel down, if the match has turned up.
    timeline.state("waiting")
        .at(1s, [guard = Ref(watchdog), panel = notice.root] { guard ? guard->ChangeScene() : panel->remove(); })
        .loop();
    return watchdog;
}

}  // namespace bingo
