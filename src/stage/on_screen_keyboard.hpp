// Lets a remote control or a finger fill an input field.
#pragma once

#include <string>
#include <vector>

#include "stage/controls.hpp"

namespace bingo {

// On show while its field is being edited. The arrows move its focus and "Submit" presses the key in focus. The focus
// starts on OK and returns there whenever something is typed, so a real keyboard and its Enter key work as ever.
class OnScreenKeyboard : public Component {
public:
    // `sheet` holds the keys, and must be another object than the keyboard's own: it is inactive most of the time.
    OnScreenKeyboard(InputField& field, Object& sheet);
    void onInput(Input& input) override;
    void onFrame(double frameTime) override;

    // The keys are the screen's own buttons, as siblings in level rows. Each needs a focusMark.
    void addCharacterKey(Button& key, std::string characters);
    void addEraseKey(Button& key);
    // It passes "Submit" on to the field and the screen.
    void addOkKey(Button& key);

private:
    void addKey(Button& key, std::function<void()> action);
    void focusOn(Ref<Button> key);
    Ref<Button> neighbour(Vec2 direction) const;

    Ref<InputField> field_;
    Ref<Object> sheet_;
    std::vector<Ref<Button>> keys_;
    Ref<Button> ok_;
    Ref<Button> focus_;
    bool okPressed_ = false;
};

}  // namespace bingo
