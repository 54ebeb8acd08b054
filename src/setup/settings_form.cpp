/*
 * Leads from the country to the stored settings. The picker reports a choice through
 * canDeleteFlags, which opens the code field; an accepted code opens the venue field, and a venue
 * text brings up the go button. The button checks both fields again, stores the answers and closes
 * the curtains.
 */
#include "setup/settings_form.hpp"

#include "feed/numbers.hpp"
#include "feed/screen_numbers.hpp"
#include "setup/server_word.hpp"
#include "stage/stage.hpp"
#include "stage/strings.hpp"

namespace bingo {

void InputActivation::onStart() {
    Settings& settings = stage().settings();
    // The mark must be set after the clearing, which would otherwise erase it and cause a wipe at
    // every start. The wipe also removes SVCODE, so the shortcut to the lobby below isn't taken in
    // the same run.
    if (!settings.has("UniPatch")) {
        settings.clear();
        settings.set("UniPatch", 1);
        stage().openScreen(Scene_Start);
    }
    const int lobby = settings.integer("SVVR");
    if (settings.has("SVCODE") && settings.has("SVBD") && isLobby(lobby)) stage().openScreen(lobby);
}

void InputActivation::onFrame(double /*frameTime*/) {
    // The chosen state is passed through once, so the code field is activated a single time and
    // not on every frame.
    if (canDeleteFlags != FormState::countryChosen) return;
    getCode->activate();
    fadeAnim->enabled = true;
    canDeleteFlags = FormState::fieldsActive;
}

void InputActivation::DetectIfCodeValid() {
    if (isAcceptedServerWord(getCode->text())) getBarId->activate();
}

void InputActivation::DetectIfBarIDValid() {
    // Any text brings up the button; whether it is a whole number is checked when the button is
    // pressed.
    if (getBarId->text().empty()) return;
    goButton->object().active = true;
    goButton->interactable = true;
}

void InputActivation::CleanCodeFieldOnSelect() {
    getCode->setText("");
}

void InputActivation::CleanBarIDFieldOnSelect() {
    getBarId->setText("");
}

void GoButtonConfig::GoButtonPressed() {
    const InputActivation& form = *InputActivation::Instance;
    const std::optional<int> venue = wholeNumber(form.getBarId->text());
    if (!venue || !isAcceptedServerWord(form.getCode->text())) return;

    Settings& settings = stage().settings();
    settings.set("SVCODE", form.getCode->text());
    settings.set("SVBD", *venue);
    settings.set("FLAG", form.selectedCountry);
    // This is a screen number, which onStart opens directly at the next start.
    settings.set("SVVR", lightVerToggle->isOn ? Scene_LobbyLight : Scene_Lobby);
    cortinas->object().bringToFront();
    cortinas->setInteger(anim::NextAnim, anim::formCurtainsClose);
}

void MTranslation_FirstTimeConfig::onFrame(double /*frameTime*/) {
    const auto country = static_cast<std::size_t>(InputActivation::Instance->selectedCountry);
    // Zero means that no country is chosen yet. Country 1 reads element 1, so both lists need a
    // filler at 0, and a number past their end makes at() throw.
    if (country == 0) return;
    message->text = withLineBreaks(LOCALIZE_message.at(country), "_-_");
    message_lightver->text = LOCALIZE_message_lightver.at(country);
}

}  // namespace bingo
