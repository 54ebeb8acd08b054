#include "screens/overlay/notice.hpp"

#include "screens/kit/kit.hpp"

namespace bingo {
namespace {

constexpr Box panelBox{380, 300, 1160, 480};
constexpr Box messageBox{80, 96, 1000, 220};
constexpr Box spinnerBox{538, 336, 84, 84};

void dressAsMarquee(Object& panel, std::string title, kit::Detail detail) {
    kit::addMarquee(panel, panel.area(), detail, {.face = kit::fill::wine});
    kit::addSign(panel, {300, -56, 560, 132}, std::move(title), detail);
}

void dressAsCloud(Object& panel, std::string title) {
    addImage(panel, panel.area(), kit::cloudPanel(40));
    addImage(panel, {-90, 372, 300, 140}, "sky/cloud");
    addImage(panel, {960, 382, 280, 130}, "sky/cloud");
    Image& plaque = addImage(panel, {320, -48, 520, 108}, kit::cloudPanel(kit::pill, kit::fill::sunshine, white));
    addLabel(plaque.object(), {30, 0, 460, 108}, std::move(title), kit::amountText(62, kit::navy));
}

}  // namespace

Notice addNotice(const Screen& screen, std::string name, std::string title) {
    Object& root = screen.root.child(std::move(name));
    root.drawOrder = noticeDrawOrder;
    root.alpha = 0;
    addImage(root, wholeScreen, Plate{}, screen.cloud ? rgb(0x04102C).withAlpha(0.72) : kit::dimmer);

    Object& panel = root.child("panel", panelBox);
    panel.active = false;
    if (screen.cloud) {
        dressAsCloud(panel, std::move(title));
    } else {
        dressAsMarquee(panel, std::move(title), kit::detailOf(screen));
    }
    TextStyle words = kit::bodyText(60, screen.cloud ? white : kit::cream);
    words.weight = Weight::extraBold;
    Label& message = addLabel(panel, messageBox, "", words);
    kit::addSpinner(panel, spinnerBox);
    return {root, panel, message};
}

AnimatorState& addEntrance(Animator& animator, const Notice& notice, std::string state) {
    return animator.state(std::move(state))
        .show(notice.panel)
        .tween(notice.root, Fade{0, 1}, 0s, 0.3s, ease::out)
        .tween(notice.panel, Move{{0, 90}, {0, 0}}, 0s, 0.5s, ease::outBack);
}

}  // namespace bingo
