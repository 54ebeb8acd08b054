/*
 * Runs the questions as a chain through the shared ConfigController, which must exist before any
 * of them gets a frame. Each question listens while the controller is at its step, stores its
 * answer there, then moves the step on and swaps the panels. The chain goes from country to server
 * word, venue id, interface and quality, and ends at the summary. The answers stay in the
 * controller; nothing here writes them to the settings.
 */
#include "setup/wizard_steps.hpp"

#include "feed/numbers.hpp"
#include "setup/server_word.hpp"
#include "stage/stage.hpp"

namespace bingo {
namespace {

constexpr int brazil = 1;

ConfigController& wizard() {
    return *ConfigController::Instance;
}

bool at(ConfigStep step) {
    return wizard().Config_Step == step;
}

// The step changes at once, so a question whose frame runs later in the same round can still see
// the key press that answered this one.
void goOn(ConfigStep next, Object& answered, Object& following) {
    wizard().Config_Step = next;
    answered.remove();
    following.active = true;
}

// The exchange returns the old value, so the field is activated on the first frame alone, provided
// that it starts out not interactable.
void openOnce(InputField& field) {
    if (!std::exchange(field.interactable, true)) field.activate();
}

}  // namespace

void ChooseFlag::onFrame(double /*frameTime*/) {
    if (at(ConfigStep::country) && stage().pressed(Key::submit)) SubmitFlag();
}

void ChooseFlag::SubmitFlag() {
    Option_Number = brazil;
    wizard().Flag = brazil;
    goOn(ConfigStep::serverWord, *Panel_Flag, *Obj_Panel_Line);
}

void ChooseLine::onFrame(double /*frameTime*/) {
    if (!at(ConfigStep::serverWord)) return;
    openOnce(*LineChosen);
    if (stage().pressed(Key::submit)) SubmitLine();
}

void ChooseLine::SubmitLine() {
    if (!isAcceptedServerWord(LineChosen->text())) return;
    wizard().Line = LineChosen->text();
    goOn(ConfigStep::venueId, *Line_Panel, *Obj_BarID_Panel);
}

void ChooseBarID::onFrame(double /*frameTime*/) {
    if (!at(ConfigStep::venueId)) return;
    openOnce(*BarIDChosen);
    if (stage().pressed(Key::submit)) SubmitBarID();
}

void ChooseBarID::SubmitBarID() {
    // Text that isn't a whole number leaves the step and the panel as they are, so the user can
    // correct it.
    const std::optional<int> venue = wholeNumber(BarIDChosen->text());
    if (!venue) return;
    wizard().BarID = *venue;
    goOn(ConfigStep::interface, *BarID_Panel, *Obj_Game_Panel);
}

void ChooseOption::followArrows(Object& selector) {
    // The frame and the number move together. With the default limits of 1 and 2, one press to the
    // right shifts the frame by 790 and a second does nothing.
    if (stage().pressed(Key::right) && Option_Number_Actual < Option_Number_Maximum) {
        selector.position.x += optionSpacing;
        ++Option_Number_Actual;
    }
    if (stage().pressed(Key::left) && Option_Number_Minimum < Option_Number_Actual) {
        selector.position.x -= optionSpacing;
        --Option_Number_Actual;
    }
}

bool ChooseOption::takeTouchedOption() {
    // A name that begins with "02" gives 2, while one that begins with "2 " is refused. Testing
    // the digits first keeps stoi from throwing.
    const std::string digits = stage().selected()->object().name.substr(0, 2);
    if (digits.size() < 2 || !isDigits(digits)) return false;
    Option_Number_Actual = std::stoi(digits);
    return true;
}

void ChooseInterface::onFrame(double /*frameTime*/) {
    if (!at(ConfigStep::interface)) return;
    followArrows(*Interface_Selector);
    // The first press finds 0, sets 1 and is dropped; the next one confirms. The exchange is
    // reached only when the key is pressed, so idle frames don't use up the dropped press. Touch
    // goes straight to confirm and skips this.
    if (stage().pressed(Key::submit) && std::exchange(bugFix, 1) == 1) confirm();
}

void ChooseInterface::Submit_Interface_Touch() {
    if (at(ConfigStep::interface) && takeTouchedOption()) confirm();
}

void ChooseInterface::confirm() {
    wizard().Interface = Option_Number_Actual;
    goOn(ConfigStep::quality, *Panel_Interface, *Obj_Panel_Version);
}

void ChooseVersion::onFrame(double /*frameTime*/) {
    if (!at(ConfigStep::quality)) return;
    followArrows(*Version_Selector);
    if (stage().pressed(Key::submit)) confirm();
}

void ChooseVersion::Submit_Version_Touch() {
    if (at(ConfigStep::quality) && takeTouchedOption()) confirm();
}

void ChooseVersion::confirm() {
    wizard().Version = Option_Number_Actual;
    goOn(ConfigStep::summary, *Panel_Version, *Panel_ConfirmSettings);
}

}  // namespace bingo
