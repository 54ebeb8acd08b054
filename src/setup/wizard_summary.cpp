/*
 * Ends the wizard over at least two frames. The frame that finds the step at summary fills in the
 * text, if it is still empty, and moves the step to confirmation. From the next frame on, key 1 or
 * submit stores the answers, and key 9 clears the settings. Step and answers are shared through
 * ConfigController::Instance, and both key methods do nothing at any other step.
 */
#include "setup/wizard_summary.hpp"

#include "feed/screen_numbers.hpp"
#include "setup/router.hpp"
#include "setup/wizard_state.hpp"
#include "stage/stage.hpp"

namespace bingo {

void ConfirmSettings::onFrame(double /*frameTime*/) {
    // The keys come first, so that the press which brought up the summary does not also confirm it.
    if (stage().pressed(Key::digit1) || stage().pressed(Key::submit)) User_Touched_01();
    if (stage().pressed(Key::digit9)) User_Touched_09();

    ConfigStep& step = ConfigController::Instance->Config_Step;
    if (step != ConfigStep::summary) return;
    if (Confirmation_Text->text.empty()) writeSummary();
    step = ConfigStep::confirmation;
}

void ConfirmSettings::User_Touched_01() {
    const ConfigController& answers = *ConfigController::Instance;
    if (answers.Config_Step != ConfigStep::confirmation) return;
    Settings& settings = stage().settings();
    settings.set("SVCODE", answers.Line);
    settings.set("SVBD", answers.BarID);
    settings.set("FLAG", answers.Flag);
    settings.set("VER", answers.Version);
    settings.set("GRAPH", answers.Interface);
    // The answers are stored by now, even when no screen matches the pair and none is opened.
    if (const auto screen = screenForDisplay(answers.Interface, answers.Version)) stage().openScreen(*screen);
}

void ConfirmSettings::User_Touched_09() {
    if (ConfigController::Instance->Config_Step != ConfigStep::confirmation) return;
    stage().settings().clear();
    stage().openScreen(Scene_Start);
}

void ConfirmSettings::writeSummary() {
    const ConfigController& answers = *ConfigController::Instance;
    // Place 0 is passed over, and a number outside 1 to 3 leaves the sprite as it is.
    if (answers.Flag >= 1 && answers.Flag < std::ssize(flags)) {
        chosenLanguage->sprite = flags.at(static_cast<std::size_t>(answers.Flag));
    }
    std::string& text = Confirmation_Text->text;
    // The flag stands in the first line.
    text = "\n";
    if (answers.Interface == Interface_Cloud) text += "Painel Nuvem\n";
    text += answers.Line + "\n";
    if (answers.Version == Quality_High) text += "Alta\n";
    if (answers.Version == Quality_Low) text += "Baixa\n";
}

}  // namespace bingo
