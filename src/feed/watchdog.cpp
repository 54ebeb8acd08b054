/*
 * Counts down ten seconds, then looks at one label: a placeholder there raises the error panel,
 * and other text removes the watchdog's object. The raised panel's timeline then calls
 * ChangeScene.
 */
#include "feed/watchdog.hpp"

#include "feed/navigation.hpp"
#include "stage/stage.hpp"
#include "stage/strings.hpp"

namespace bingo {
namespace {

constexpr double patience = 10;
constexpr int callsThatOnlyCount = 3;

bool isPlaceholder(std::string_view text) {
    return text == "9.999.99" || text == "---";
}

}  // namespace

void ErrorDetection::onStart() {
    errorScreenText->text = withLineBreaks(errorScreenText_Localize, "_-_");
    timeout = patience;
}

void ErrorDetection::onFrame(double frameTime) {
    // The check repeats on each frame from here on, so a label filled late still removes the
    // object.
    if (timeout <= 0) {
        DetectGameplayErrorScreen();
        return;
    }
    timeout -= frameTime;
    // The cast drops the fraction: 9.98 gives 9.
    requestCall = static_cast<int>(timeout);
}

void ErrorDetection::DetectGameplayErrorScreen() {
    if (!isPlaceholder(detectError->text)) {
        object().remove();
        return;
    }
    gameplay_ErrorScreen->object().bringToFront();
    gameplay_ErrorScreen->setInteger(anim::NextAnim, anim::noticeRises);
}

void ErrorDetection::ChangeScene() {
    // The count stops at 3, so later calls pass too.
    if (changeScene_ < callsThatOnlyCount) {
        ++changeScene_;
        return;
    }
    const int screen = ResgateDeCenaAtual::Instance->actualScene;
    if (isMatch(screen)) stage().openScreen(lobbyOf(screen));
    if (screen == Scene_VideoLight) stage().openScreen(Scene_Video);
}

}  // namespace bingo
