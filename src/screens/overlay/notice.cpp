/*
 * Builds the panel in which a message stands over a dimmed screen, and the animation that brings
 * it in. addNotice hands back the cover, the panel and an empty label, with the cover at alpha 0
 * and the panel inactive; the caller sets the text. addEntrance then adds a state to the caller's
 * animator that switches the panel on, fades the cover in and lifts the panel into place.
 */
#include "screens/overlay/notice.hpp"

#include "screens/kit/kit.hpp"

namespace bingo::overlay {
namespace {

constexpr const char* title = "AVISO";
constexpr Box panelBox{380, 300, 1160, 480};
constexpr Box messageBox{80, 96, 1000, 220};
// Centred on the panel: 538 + 84 / 2 = 580, half of its width of 1160. It starts 20 below the
// message, which ends at 96 + 220 = 316.
constexpr Box spinnerBox{538, 336, 84, 84};

void dressAsMarquee(Object& panel, kit::Detail detail) {
    kit::addMarquee(panel, panel.area(), detail, {.face = kit::fill::wine});
    kit::addSign(panel, {350, -56, 460, 132}, title, detail);
}

void dressAsCloud(Object& panel) {
    addImage(panel, panel.area(), kit::cloudPanel(40));
    addImage(panel, {-90, 372, 300, 140}, "sky/cloud");
    addImage(panel, {960, 382, 280, 130}, "sky/cloud");
    Image& plaque = addImage(panel, {370, -48, 420, 108}, kit::cloudPlaque());
    addLabel(plaque.object(), {30, 0, 360, 108}, title, kit::amountText(62, kit::navy));
}

}  // namespace

Notice addNotice(const Screen& screen, std::string name) {
    Object& root = screen.root.child(std::move(name));
    root.drawOrder = noticeDrawOrder;
    root.alpha = 0;
    addImage(root, wholeScreen, Plate{}, screen.cloud ? rgb(0x04102C).withAlpha(0.72) : kit::dimmer);

    Object& panel = root.child("panel", panelBox);
    panel.active = false;
    if (screen.cloud) {
        dressAsCloud(panel);
    } else {
        dressAsMarquee(panel, kit::detailOf(screen));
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

}  // namespace bingo::overlay
