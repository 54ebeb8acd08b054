/*
 * Builds the table on which the number of a draw is put together, and wires it to
 * ReplayTableEvents. Each key goes through addKey, which ties its press to a handler and records
 * its button and place there. The frame starts on the submit key, and a digit key turns gold while
 * the frame is on it. The digit keys' callbacks hold a plain reference to the events object, which
 * must outlive them.
 */
#include "screens/replay/keypad.hpp"

#include "screens/kit/kit.hpp"
#include "screens/overlay/overlay.hpp"

namespace bingo::replay {
namespace {

constexpr double margin = 47;
constexpr Vec2 keySize{172, 146};
constexpr Vec2 keyPitch{196, 172};
constexpr Box entryBox{margin, 152, 760, keySize.y};
constexpr Box eraseBox{margin + 4 * keyPitch.x, entryBox.y, keySize.x, keySize.y};
// As wide as five keys with their gaps, 4 * 196 + 172 = 956, so that it ends level with the erase
// key at 47 + 956 = 1003.
constexpr Box submitBox{margin, 326, 956, 124};
constexpr double digitsTop = 480;
// How much wider and higher than its key the frame is.
constexpr Vec2 frameReach{28, 28};
// As many digits as the entry can show.
constexpr std::size_t longestEntry = 9;

void addEntry(Object& table, ReplayTableEvents& events) {
    addLabel(table, {margin + 4, 92, 700, 48}, "Número do sorteio", kit::nameText(36, kit::cream, Align::left));
    const Plate paper{
        .radius = 22, .fill = {rgb(0xE6D2A2), rgb(0xFFFBEE), rgb(0xFFFBEE)}, .border = 5, .edge = kit::fill::trim};
    Object& entry = addImage(table, entryBox, paper).object();
    auto& field = entry.add<InputField>(addLabel(entry, entry.area().inset(24, 0), "", kit::amountText(116, kit::ink)));
    field.content = InputField::Content::digits;
    field.limit = longestEntry;
    field.alwaysShowsCaret = true;
    // The keys fill it. Were it to take typing as well, each digit would arrive twice.
    field.interactable = false;
    events.InsertIdReplay = field;
    events.knobFeedback = addStatusDot(table, {entryBox.right() - 16, 116}, statusColor::completed);
}

kit::TouchButton addKey(Object& table, ReplayTableEvents& events, int position, const Box& box, std::string caption,
                        void (ReplayTableEvents::*handler)(), const kit::ButtonStyle& style) {
    const auto press = [target = Ref(events), handler] { ((*target).*handler)(); };
    kit::TouchButton key = kit::addButton(table, box, std::move(caption), press, style);
    // The frame is the only focus on this screen.
    key.button->focusMark = {};
    events.keyboardKeys.push_back(key.button);
    // Filed under the key's position number, so the list needs room for it beforehand. The buttons
    // above are listed in the order of the calls instead: erase, submit, digits.
    events.selectionFieldPostionsList.at(static_cast<std::size_t>(position)) = key.root->position;
    return key;
}

void addSubmitKey(Object& table, ReplayTableEvents& events) {
    const kit::TouchButton key = addKey(table, events, keypad::submit, submitBox, "ASSISTIR",
                                        &ReplayTableEvents::AccessReplay, {kit::ButtonColor::green, {}, 60});
    Object& cap = key.cap->object();
    const Vec2 iconAt = cap.area().centre() - Vec2{176, 0};
    key.caption->object().position.x += 34;
    Object& play = addImage(cap, Box::around(iconAt, {54, 54}), "icon/arrow").object();
    // Starts inactive. The animator below hides the arrow and changes the caption but leaves the
    // spinner alone, so whoever holds loadingIcon has to switch it on.
    events.loadingIcon = kit::addSpinner(cap, Box::around(iconAt - Vec2{22, 0}, {72, 72}), white).object();
    events.loadingIcon->active = false;

    auto& animator = key.root->add<Animator>();
    animator.state("ready").when(anim::NextAnim, anim::replayAsked, "asking");
    animator.state("asking").hide(play).at(0s, [caption = key.caption] { caption->text = "AGUARDE"; });
    events.sceneButton = animator;
}

void addDigitKeys(Object& table, ReplayTableEvents& events) {
    for (int position = keypad::firstDigit; position < keypad::keys; ++position) {
        const int index = position - keypad::firstDigit;
        // The remainder gives the column and the quotient the row. With five columns, index 7 is
        // column 2 of row 1, at x 47 + 2 * 196 = 439 and y 480 + 172 = 652.
        const Vec2 corner = Vec2{margin, digitsTop} + Vec2{index % keypad::columns, index / keypad::columns} * keyPitch;
        const std::string digit = std::to_string(keypad::digitAt(position));
        const kit::TouchButton key = addKey(table, events, position, {corner.x, corner.y, keySize.x, keySize.y}, digit,
                                            &ReplayTableEvents::InsertTouchedNumber, {.textSize = 88});
        key.root->name = digit;
        // Looks up the frame when it runs, as addFrame sets it only after these keys are built.
        // The position is copied, because the loop's variable is gone by then.
        kit::follow(*key.root, [&events, cap = key.cap, position] {
            const bool framed = events.selectionField->enabled && events.selectionFieldPosition == position;
            cap->color = framed ? kit::gold : white;
        });
    }
}

void addFrame(Object& table, ReplayTableEvents& events) {
    const Plate ring{.radius = 35, .fill = transparent, .border = 11, .keyline = kit::gold};
    // Entry 0 fits the submit key, at 984 by 152, and entry 1 a key of the common size, at 200 by
    // 174. The position set below has to name the key that the ring is drawn around, or the two
    // start out of step.
    events.selectionFieldSizesList = {submitBox.size() + frameReach, keySize + frameReach};
    events.selectionField = addImage(table, Box::around(submitBox.centre(), events.selectionFieldSizesList[0]), ring);
    events.selectionFieldPosition = keypad::submit;
}

}  // namespace

void dressKeypad(Object& table, ReplayTableEvents& events, kit::Detail detail) {
    table.add<Image>(kit::goldFrame(34, kit::fill::wine, 7));
    kit::addSign(table, Box::around({keypadSize.x / 2, -1}, {560, 138}), "REPLAY", detail);
    addEntry(table, events);
    addKey(table, events, keypad::erase, eraseBox, "APAGAR", &ReplayTableEvents::EraseChar,
           {kit::ButtonColor::red, "icon/backspace"});
    addSubmitKey(table, events);
    addDigitKeys(table, events);
    addFrame(table, events);
}

}  // namespace bingo::replay
