/*
 * Builds a draw number from keys, touches or a movable frame, and turns a submit into a feed
 * request. Each frame first brings in the keypad if that is due, then moves the frame, adds digits
 * and handles submit, so a submit sees digits typed in the same frame. A request locks the keys
 * and starts the clock of ReplayTimeout; replayArrived() stops that clock and starts the fade to
 * the match.
 */
#include "replays/replay_table.hpp"

#include "feed/match_feed.hpp"
#include "feed/navigation.hpp"
#include "replays/replay_fades.hpp"
#include "replays/replay_timeout.hpp"
#include "stage/stage.hpp"

namespace bingo {
namespace {

// A viewer who keeps pressing gets a fresh screen.
constexpr int submitsToReload = 4;

}  // namespace

void ReplayTableEvents::onStart() {
    TV1_CEL0 = stage().settings().integer("VEXTA");
    if (TV1_CEL0 == 1) commands_Object->active = true;
}

void ReplayTableEvents::onFrame(double /*frameTime*/) {
    bringInTable();
    readArrows();
    // Position 2 gives digit 1 and position 11 gives (11 - 2 + 1) % 10 = 0. These keys type their
    // digit wherever the frame stands.
    for (int position = keypad::firstDigit; position < keypad::keys; ++position) {
        const int digit = keypad::digitAt(position);
        if (stage().pressed(digitKey(digit))) appendDigit(digit);
    }
    if (stage().pressed(Key::submit)) pressFramedKey();
}

void ReplayTableEvents::bringInTable() {
    const int screen = ResgateDeCenaAtual::Instance->actualScene;
    // The scene number is polled until it is a replay selection; the flag then keeps the entrance
    // from being requested again.
    if (setTableAnimation_NormalOrLight || !isReplaySelection(screen)) return;
    replayTableObject->setInteger(anim::NextAnim, screen == Scene_Replay ? anim::keypadRises : anim::keypadStands);
    setTableAnimation_NormalOrLight = true;
}

void ReplayTableEvents::readArrows() {
    const auto row = [this] { return selectionFieldPosition >= keypad::firstDigit ? keypad::columns : 1; };
    // On erase only down has an effect, because ManipulateSelection() leads from there to submit
    // whatever the sum.
    const auto leads = [this](Key key) { return stage().pressed(key) && selectionFieldPosition != keypad::erase; };
    if (stage().pressed(Key::down)) ManipulateSelection(row());
    if (leads(Key::right)) ManipulateSelection(1);
    if (leads(Key::left)) ManipulateSelection(-1);
    if (leads(Key::up)) ManipulateSelection(-row());
}

void ReplayTableEvents::ManipulateSelection(int sum) {
    const int target = selectionFieldPosition + sum;
    if (selectionFieldPosition == keypad::erase) {
        putFrameOn(keypad::submit);
    } else if (selectionFieldPosition == keypad::submit) {
        // Submit is the starting position, so the first arrow press is what shows the frame.
        selectionField->enabled = true;
        putFrameOn(target);
    } else if (target < keypad::keys) {
        // Going up from digit 4 at position 5 gives 5 - 5 = 0, which is raised to submit, so a
        // digit never leads straight to erase. Going down from position 7 gives 12, which fails
        // the test above, and the frame stays.
        putFrameOn(std::max(target, keypad::submit));
    }
}

void ReplayTableEvents::putFrameOn(int position) {
    Object& frame = selectionField->object();
    frame.position = selectionFieldPostionsList.at(static_cast<std::size_t>(position));
    frame.size = selectionFieldSizesList[position == keypad::submit ? 0 : 1];
    selectionFieldPosition = position;
}

void ReplayTableEvents::pressFramedKey() {
    if (!selectionField->enabled || selectionFieldPosition == keypad::submit) {
        SubmitButtonUpdate();
    } else if (selectionFieldPosition == keypad::erase) {
        EraseChar();
    } else {
        appendDigit(keypad::digitAt(selectionFieldPosition));
    }
}

void ReplayTableEvents::appendDigit(int digit) {
    InsertIdReplay->append(std::to_string(digit));
}

void ReplayTableEvents::SubmitButtonUpdate() {
    const std::string& entry = InsertIdReplay->text();
    if (entry.empty()) return;
    if (entry.front() == '0') return Replay_ChangeScene::Instance->SetChangeSceneBool_Lobby_TV();

    // Only an entry that is not empty and has no leading 0 is counted. The first press asks the
    // feed, the second and third do nothing, and the fourth resets the screen.
    ++submitPress_Reset;
    if (submitPress_Reset == 1) {
        AccessReplay_TV();
    } else if (submitPress_Reset >= submitsToReload) {
        stopAllTasks();
        ResgateDeCenaAtual::Instance->ResetTheScene();
    }
}

void ReplayTableEvents::AccessReplay_TV() {
    LoadingData& feed = *LoadingData::Instance;
    sceneButton->object().get<Button>()->interactable = false;
    sceneButton->setInteger(anim::NextAnim, anim::replayAsked);
    loadingIcon->active = true;
    knobFeedback->color = feed.knobColor_LobbyTrying;
    ReplayTimeout::Instance->startCounting = true;
    for (const Ref<Button>& key : keyboardKeys) key->interactable = false;
    feed.replayID = InsertIdReplay->text();
    start(feed.getData());
}

void ReplayTableEvents::replayArrived() {
    loadingIcon->active = false;
    ReplayTimeout::Instance->startCounting = false;
    Replay_ChangeScene::Instance->SetChangeSceneBool_Replay();
}

void ReplayTableEvents::AccessReplay() {
    AccessReplay_TV();
    stage().selected()->interactable = false;
}

// Meant for a digit key's own handler: the text comes from the name of the selected key's object,
// so renaming that object changes what the key types.
void ReplayTableEvents::InsertTouchedNumber() {
    InsertIdReplay->append(stage().selected()->object().name);
}

void ReplayTableEvents::EraseChar() {
    InsertIdReplay->eraseLast();
}

}  // namespace bingo
