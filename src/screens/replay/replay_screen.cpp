/*
 * Assembles the screen on which a past draw is chosen: the scenery, the keypad's table, the help
 * panel, the feed, the error overlay and the way back to the lobby. ReplayTableEvents ties the
 * pieces together, so it is added before the table and the help panel that fill it and before the
 * feed that is given it. Two covers do the fading, one lifting at the start and one closing at the
 * end.
 */
#include "screens/replay/replay_screen.hpp"

#include "replays/replay_fades.hpp"
#include "replays/replay_timeout.hpp"
#include "screens/kit/kit.hpp"
#include "screens/overlay/notice.hpp"
#include "screens/overlay/overlay.hpp"
#include "screens/replay/keypad.hpp"
#include "screens/replay/remote_help.hpp"
#include "stage/stage.hpp"

namespace bingo {
namespace {

// Leaving ends in this colour and the fade-in begins with it, so the change of screen does not
// show as a jump.
constexpr Color dark = rgb(0x16030A);
constexpr Box helpBox{1250, 300, 550, 686};

struct Layout {
    Vec2 table;
    Box back;
    Vec2 sun;
};

constexpr Layout besideHelp{{130, 140}, {1250, 112, 330, 124}, {1660, 130}};
// Centres the table on a stage 1920 wide: 435 + 1050 = 1485, which leaves 435 on the right as
// well.
constexpr Layout alone{{435, 140}, {110, 140, 300, 124}, {1600, 150}};

template <class Fader>
Fader& addFade(const Screen& screen, Color from, Color to, double duration) {
    Object& cover = addImage(screen.root, wholeScreen, Plate{}, from).object();
    // One above the no-network icon and two above the notices, so that the dark covers them too.
    cover.drawOrder = overlay::noticeDrawOrder + 2;
    auto& fade = cover.add<Fader>();
    fade.startingColor = from;
    fade.endingColor = to;
    fade.fadeDuration = duration;
    return fade;
}

Animator& addLoadingWords(Object& cover) {
    Object& words = cover.child("loading", Box::around(wholeScreen.centre(), {1300, 200}));
    addImage(words, words.area(), kit::plaque());
    addLabel(words, words.area().inset(60, 0), "Carregando o sorteio...", kit::signText(92));
    auto& animator = words.add<Animator>();
    animator.state("rising")
        .tween(words, Fade{0, 1}, 0s, 0.25s)
        .tween(words, Move{{0, 70}, {}}, 0s, 0.45s, ease::outBack)
        .tween(words, Fade{0}, 1s, 1.2s);
    // Stays off until the holder of loadingMatch_Text enables it, or the words would play as soon
    // as the screen opens.
    animator.enabled = false;
    return animator;
}

void addWaysOut(const Screen& screen, const Box& backBox) {
    auto& change = addFade<Replay_ChangeScene>(screen, dark.withAlpha(0), dark, screen.light ? 0.5 : 1.2);
    change.loadingMatch_Text = addLoadingWords(change.object());
    const auto goBack = [target = Ref(change)] { target->SetChangeSceneBool_Lobby(); };
    kit::addButton(screen.root, backBox, "VOLTAR", goBack, {kit::ButtonColor::blue, "replay/back", 42});
}

void addTable(const Screen& screen, Vec2 corner, ReplayTableEvents& events) {
    Object& table = screen.root.child("table", {corner.x, corner.y, replay::keypadSize.x, replay::keypadSize.y});
    replay::dressKeypad(table, events, kit::detailOf(screen));
    auto& animator = table.add<Animator>();
    // The table either rises from 160 below or, by way of a state that moves nothing, simply
    // stands in its place. Neither state leads back.
    animator.state("waiting")
        .when(anim::NextAnim, anim::keypadRises, "rising")
        .when(anim::NextAnim, anim::keypadStands, "standing");
    animator.state("rising").tween(table, Move{{0, 160}, {}}, 0s, 0.7s, ease::outBack);
    animator.state("standing");
    events.replayTableObject = animator;
}

}  // namespace

void buildReplaySelection(const Screen& screen) {
    // Only a television shows the help panel and has a use for the frame from the start.
    const bool remote = screen.root.stage().settings().integer("VEXTA") == 1;
    const Layout& layout = remote ? besideHelp : alone;
    kit::addLandscape(screen.root, kit::Hour::day, kit::detailOf(screen), layout.sun);
    kit::addTheatre(screen.root);

    auto& events = screen.root.add<ReplayTableEvents>();
    addTable(screen, layout.table, events);
    events.selectionField->enabled = remote;
    // Built in both layouts, so that events has a panel to refer to, but left inactive. The layout
    // without help has no room for it: its table reaches x 1485, and the panel begins at 1250.
    events.commands_Object = replay::addRemoteHelp(screen.root, helpBox);
    events.commands_Object->active = false;

    screen.root.add<ReplayTimeout>();
    addFeed(screen).replaySelection = events;
    // The theatre is built whichever layout is set, so the notice is kept from dressing as a
    // cloud.
    addErrorOverlay(screen.inClassicLook());
    addWaysOut(screen, layout.back);
    addReplayFadeIn(screen);
}

void addReplayFadeIn(const Screen& screen) {
    addFade<ReplayIntro_FadeOut>(screen, dark, dark.withAlpha(0), screen.light ? 0.3 : 0.5);
}

}  // namespace bingo
