/*
 * Handles selection, presses and typing. The stage holds the one selected control, and select()
 * moves it together with the focus marks. Keys lead to a neighbour or activate the control, while
 * an input field being edited first takes typed text and erasing. All text changes go through
 * setText(), which restarts the caret and calls onChange.
 */
#include "stage/controls.hpp"

#include "stage/stage.hpp"
#include "stage/strings.hpp"

namespace bingo {

void Selectable::select() {
    if (selected()) return;
    // The stage is changed first, so onSelect already finds this control selected.
    const Ref<Selectable> previous = std::exchange(stage().selected_, *this);
    if (previous && previous->focusMark) previous->focusMark->active = false;
    if (focusMark) focusMark->active = true;
    if (onSelect) onSelect();
}

bool Selectable::selected() const {
    return stage().selected().get() == this;
}

void Selectable::handleKeys(Input& input) {
    const std::pair<Key, Selectable*> ways[] = {
        {Key::up, up.get()}, {Key::down, down.get()}, {Key::left, left.get()}, {Key::right, right.get()}};
    for (const auto& [key, neighbour] : ways) {
        // A neighbour that cannot be used leaves the key untaken, for others to read.
        if (neighbour && neighbour->interactable && neighbour->running() && input.take(key)) return neighbour->select();
    }
    if (takesSubmit && input.take(Key::submit)) activate();
}

void Button::activate() {
    if (selectedByPress) select();
    if (onPress) onPress();
}

void Toggle::activate() {
    select();
    isOn = !isOn;
    if (checkMark) checkMark->active = isOn;
}

void InputField::onFrame(double frameTime) {
    sinceChange_ += frameTime;
    // The caret shows for 0.7 seconds and hides for 0.5. A change sets the time to 0, so it is
    // visible right after typing.
    label->caret = (alwaysShowsCaret || editing()) && std::fmod(sinceChange_, 1.2) < 0.7;
}

void InputField::activate() {
    select();
    editing_ = true;
    sinceChange_ = 0;
}

void InputField::handleKeys(Input& input) {
    if (editing()) {
        if (!input.typed.empty()) append(input.typed);
        if (input.take(Key::erase)) eraseLast();
        // The key is only looked at, not taken, so the screen can read it too. Returning keeps the
        // base class from taking it.
        if (input.pressed(Key::submit)) {
            if (onSubmit) onSubmit();
            return;
        }
    }
    Selectable::handleKeys(input);
}

void InputField::setText(std::string text) {
    if (text == label->text) return;
    label->text = std::move(text);
    sinceChange_ = 0;
    if (onChange) onChange();
}

void InputField::append(std::string_view characters) {
    std::string longer = text();
    for (const char letter : characters) {
        // Without the cast, bytes from 0x80 up would be dropped as below a space wherever char is
        // signed.
        if (content == Content::digits ? isDigit(letter) : static_cast<unsigned char>(letter) >= ' ') longer += letter;
    }
    while (longer.size() > limit) longer.resize(withoutLastCharacter(longer).size());
    setText(std::move(longer));
}

void InputField::eraseLast() {
    setText(std::string(withoutLastCharacter(text())));
}

}  // namespace bingo
