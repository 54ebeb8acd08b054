// The replay selection: takes a draw number from the remote control or by touch, and asks the feed for that draw.
#pragma once

#include <array>
#include <vector>

#include "feed/anim.hpp"
#include "feed/neighbours.hpp"
#include "stage/animator.hpp"
#include "stage/controls.hpp"

namespace bingo {

namespace anim {
// Of the keypad, on the full screen and on the light one.
inline constexpr int keypadRises = 1;
inline constexpr int keypadStands = 2;
// Of the submit key.
inline constexpr int replayAsked = 1;
}  // namespace anim

// The positions of the keypad: erase, submit, then the digits 1 to 9 and 0 in two rows.
namespace keypad {

inline constexpr int erase = 0;
inline constexpr int submit = 1;
inline constexpr int firstDigit = 2;
inline constexpr int keys = 12;
inline constexpr int columns = 5;

constexpr int digitAt(int position) {
    return (position - firstDigit + 1) % 10;
}

}  // namespace keypad

class ReplayTableEvents : public Component, public FeedReplaySelection {
public:
    static inline Ref<ReplayTableEvents> Instance;

    void onStart() override;
    void onFrame(double frameTime) override;
    void replayArrived() override;

    // Moves the frame one key along (-1, +1) or one row (-5, +5).
    void ManipulateSelection(int sum);
    // The remote control's submit. An entry that begins with 0 goes back to the lobby.
    void SubmitButtonUpdate();
    void AccessReplay_TV();

    // The handlers of the touch keys. A digit key's object is named after its digit.
    void AccessReplay();
    void InsertTouchedNumber();
    void EraseChar();

    int TV1_CEL0 = 0;
    // The help panel for the remote control.
    Ref<Object> commands_Object;
    // The frame over the keypad. While it is switched off, "Submit" always submits.
    Ref<Image> selectionField;
    int selectionFieldPosition = keypad::submit;
    // On the submit key, and on any other.
    std::array<Vec2, 2> selectionFieldSizesList;
    std::array<Vec2, keypad::keys> selectionFieldPostionsList;
    int submitPress_Reset = 0;
    Ref<Animator> replayTableObject;
    bool setTableAnimation_NormalOrLight = false;
    Ref<InputField> InsertIdReplay;
    Ref<Image> knobFeedback;
    // Its object also carries a Button.
    Ref<Animator> sceneButton;
    Ref<Object> loadingIcon;
    std::vector<Ref<Button>> keyboardKeys;

private:
    void bringInTable();
    void readArrows();
    void pressFramedKey();
    void appendDigit(int digit);
    void putFrameOn(int position);
};

}  // namespace bingo
