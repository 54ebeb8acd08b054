/*
 * Slides the pile of flags one country per key press and hands the chosen number to the form. A
 * press sets the target, the following frames move towards it, and until the slide ends no key is
 * read.
 */
#include "setup/country_picker.hpp"

#include "setup/settings_form.hpp"
#include "stage/stage.hpp"

namespace bingo {

void FlagsContainer::onFrame(double frameTime) {
    // The second test of isLerping keeps up and down pressed in one frame from starting two moves.
    if (!isLerping && stage().pressed(Key::down) && selectedFlag != actualMovementLimit) startMove(1);
    if (!isLerping && stage().pressed(Key::up) && selectedFlag != 1) startMove(-1);
    if (isLerping) return slide(frameTime);
    const bool choosing = InputActivation::Instance->canDeleteFlags == FormState::choosingCountry;
    if (choosing && stage().pressed(Key::submit)) PressFlagButton();
}

void FlagsContainer::PressFlagButton() {
    InputActivation::Instance->selectedCountry = selectedFlag;
    InputActivation::Instance->canDeleteFlags = FormState::countryChosen;
    countrySelectorBorder->remove();
    object().remove();
}

void FlagsContainer::startMove(int countries) {
    selectedFlag += countries;
    // From country 2 to 3 the target is -450 - 450 = -900.
    endPos = startPos - countries * flagSpacing;
    isLerping = true;
}

void FlagsContainer::slide(double frameTime) {
    // The height uses t from before this frame's step, and the last frame snaps to endPos, so
    // rounding errors don't add up over many moves.
    double height = std::lerp(startPos, endPos, t);
    t += scrollSpeed * frameTime;
    if (t >= 1) {
        height = startPos = endPos;
        t = 0;
        isLerping = false;
    }
    flagsPile->setAnchoredPosition({flagsPile->anchoredPosition().x, height});
}

}  // namespace bingo
