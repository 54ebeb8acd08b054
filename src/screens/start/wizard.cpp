#include "screens/start/wizard.hpp"

#include "screens/start/pieces.hpp"
#include "screens/start/wizard_panels.hpp"
#include "setup/wizard_steps.hpp"
#include "setup/wizard_summary.hpp"

namespace bingo::start {
namespace {

void wire(ChooseFlag& step, const CountryPanel& panel, Ref<Object> next) {
    step.Panel_Flag = panel.root;
    step.Obj_Panel_Line = std::move(next);
    panel.card->onPress = [&step] { step.SubmitFlag(); };
}

// An accepted text takes its panel away, so the rule is only ever seen to light up after a refusal.
void wireEntry(const EntryPanel& panel, std::function<void()> submit) {
    panel.field->onSubmit = panel.pointOutRule;
    panel.next->onPress = [pointOutRule = panel.pointOutRule, submit = std::move(submit)] {
        pointOutRule();
        submit();
    };
}

void wire(ChooseLine& step, const EntryPanel& panel, Ref<Object> next) {
    step.LineChosen = panel.field;
    step.Line_Panel = panel.root;
    step.Obj_BarID_Panel = std::move(next);
    wireEntry(panel, [&step] { step.SubmitLine(); });
}

void wire(ChooseBarID& step, const EntryPanel& panel, Ref<Object> next) {
    step.BarIDChosen = panel.field;
    step.BarID_Panel = panel.root;
    step.Obj_Game_Panel = std::move(next);
    wireEntry(panel, [&step] {
        step.SubmitBarID();
        // A touch leaves no press for the next step to let by, and it would swallow a real one.
        ChooseInterface::Instance->bugFix = step.Obj_Game_Panel->active ? 1 : 0;
    });
}

void wire(ChooseInterface& step, const OptionPanel& panel, Ref<Object> next) {
    step.Interface_Selector = panel.selector;
    step.Panel_Interface = panel.root;
    step.Obj_Panel_Version = std::move(next);
    for (const Ref<Button>& card : panel.cards) card->onPress = [&step] { step.Submit_Interface_Touch(); };
}

void wire(ChooseVersion& step, const OptionPanel& panel, Ref<Object> next) {
    step.Version_Selector = panel.selector;
    step.Panel_Version = panel.root;
    step.Panel_ConfirmSettings = std::move(next);
    for (const Ref<Button>& card : panel.cards) card->onPress = [&step] { step.Submit_Version_Touch(); };
}

void wire(ConfirmSettings& step, const SummaryPanel& panel) {
    for (std::size_t i = 0; i < countries.size(); ++i) step.flags.at(i + 1) = countries.at(i).flag;
    step.Confirmation_Text = panel.text;
    step.chosenLanguage = panel.flag;
    panel.confirm->onPress = [&step] { step.User_Touched_01(); };
    panel.wipe->onPress = [&step] { step.User_Touched_09(); };
}

}  // namespace

void addWizard(Object& root) {
    root.add<ConfigController>();
    // In this order each press moves exactly one step, and the next step is ready for the very next frame. A step that
    // follows its forerunner sees the same press: the summary writes itself, an empty field opens, and the interface
    // step uses up the press that it lets by. Only the quality step would be confirmed by it, so that one goes first.
    auto& chooseVersion = root.add<ChooseVersion>();
    auto& confirmSettings = root.add<ConfirmSettings>();
    auto& chooseFlag = root.add<ChooseFlag>();
    auto& chooseLine = root.add<ChooseLine>();
    auto& chooseBarId = root.add<ChooseBarID>();
    auto& chooseInterface = root.add<ChooseInterface>();

    const CountryPanel country = addCountryPanel(root);
    const EntryPanel server = addServerPanel(root);
    const EntryPanel venue = addVenuePanel(root);
    const OptionPanel interface = addInterfacePanel(root);
    const OptionPanel quality = addQualityPanel(root);
    const SummaryPanel summary = addSummaryPanel(root);
    wire(chooseFlag, country, server.root);
    wire(chooseLine, server, venue.root);
    wire(chooseBarId, venue, interface.root);
    wire(chooseInterface, interface, quality.root);
    wire(chooseVersion, quality, summary.root);
    wire(confirmSettings, summary);
}

}  // namespace bingo::start
