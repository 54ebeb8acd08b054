/*
 * Steers a focus over a set of buttons and turns their presses into edits of the field. While the
 * field is being edited, onInput() takes the arrows and "Submit" away from whatever handles input
 * later. OK only raises a flag, which onInput() turns back into a "Submit" for the others.
 * onFrame() shows or hides the sheet to match the field.
 */
#include "stage/on_screen_keyboard.hpp"

#include <tuple>
#include <utility>

namespace bingo {

OnScreenKeyboard::OnScreenKeyboard(InputField& field, Object& sheet) : field_(field), sheet_(sheet) {
    sheet.active = false;
}

void OnScreenKeyboard::onInput(Input& input) {
    if (!field_->editing()) return;
    // Typing moves the focus to OK before "Submit" is looked at, so text and Enter in one frame
    // press OK and not a character key.
    if (!input.typed.empty() || input.pressed(Key::erase)) focusOn(ok_);

    const std::pair<Key, Vec2> arrows[] = {
        {Key::left, {-1, 0}}, {Key::right, {1, 0}}, {Key::up, {0, -1}}, {Key::down, {0, 1}}};
    for (const auto& [arrow, direction] : arrows) {
        if (input.take(arrow)) focusOn(neighbour(direction));
    }
    if (input.take(Key::submit)) focus_->activate();
    // Comes after the take above, or the keyboard would swallow its own "Submit". Clearing the
    // flag makes each press of OK count once.
    if (std::exchange(okPressed_, false)) input.press(Key::submit);
}

void OnScreenKeyboard::onFrame(double /*frameTime*/) {
    sheet_->active = field_->editing();
    // Resets the focus while hidden, so the sheet opens on OK. This uses ok_, so addOkKey() must
    // have been called before the first frame.
    if (!sheet_->active) focusOn(ok_);
}

void OnScreenKeyboard::addCharacterKey(Button& key, std::string characters) {
    addKey(key, [field = field_, characters = std::move(characters)] { field->append(characters); });
}

void OnScreenKeyboard::addEraseKey(Button& key) {
    addKey(key, [field = field_] { field->eraseLast(); });
}

void OnScreenKeyboard::addOkKey(Button& key) {
    // Holds a Ref, since the button may outlive the keyboard.
    addKey(key, [keyboard = Ref(*this)] { keyboard->okPressed_ = true; });
    ok_ = key;
    focusOn(ok_);
}

void OnScreenKeyboard::addKey(Button& key, std::function<void()> action) {
    key.selectedByPress = false;
    key.onPress = std::move(action);
    keys_.emplace_back(key);
}

void OnScreenKeyboard::focusOn(Ref<Button> key) {
    if (focus_) focus_->focusMark->active = false;
    focus_ = std::move(key);
    focus_->focusMark->active = true;
}

// The next key of the row, or the nearest one of the next row. Past an edge it comes in at the opposite one.
Ref<Button> OnScreenKeyboard::neighbour(Vec2 direction) const {
    // Tuples compare from left to right: own row first for sideways moves, then keys that lie
    // ahead, then the smallest step, then the least sideways shift. With keys at 0, 100 and 200 in
    // a row, going right from 200 finds none ahead; the steps are -200, -100 and 0, so the
    // smallest wraps round to the key at 0.
    const auto distanceTo = [&](const Ref<Button>& key) {
        const Vec2 way = key->object().position - focus_->object().position;
        const double ahead = way.x * direction.x + way.y * direction.y;
        const double aside = std::abs(way.x * direction.y + way.y * direction.x);
        const bool inAnotherRow = direction.y == 0 && aside > 0;
        return std::tuple(inAnotherRow, ahead <= 0, ahead, aside);
    };
    // Equal distances go to the key that was added first.
    return *std::min_element(keys_.begin(), keys_.end(),
                             [&](const auto& a, const auto& b) { return distanceTo(a) < distanceTo(b); });
}

}  // namespace bingo
