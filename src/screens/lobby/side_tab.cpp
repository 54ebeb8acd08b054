// The next matches, one at a time: a column in the classic layout, a strip under the central panel in the cloud layout.
#include <fmt/core.h>

#include "screens/lobby/pieces.hpp"

namespace bingo::lobby {
namespace {

// Five rows go round just before each refresh, which puts the first one back on show.
constexpr double rowTime = 3.8;

// What addSideTab needs from either layout. In the column `scheduled` lies inside `root`; in the
// strip it is the other way round, as `root` is a child of `scheduled`.
struct Tab {
    Object& root;
    // What shows only while a match is scheduled, and within that what changes with the row.
    Object& scheduled;
    Object& row;
    // The place of the lamps: its height is the width of one lamp, and its width has room for
    // five.
    Box steps;
};

// The references lead to the slots in the components, so filling a Prize in a loop fills the
// captions and the tab directly.
struct Prize {
    const char* name;
    LobbyLocalize::Caption& caption;
    Ref<Label>& amount;
};

// Both layouts go through this list in order, and the column pairs it by position with its own
// list of faces. Change the order in both places.
std::array<Prize, 4> prizesOf(const Lobby& lobby) {
    return {{{"KUADRA", lobby.captions.nextMatch_Quadra, lobby.tab.TXT_Kuadra},
             {"KINA", lobby.captions.nextMatch_Quina, lobby.tab.TXT_Kina},
             {"KENO", lobby.captions.nextMatch_Cartela, lobby.tab.TXT_Keno},
             {"DOAÇÃO", lobby.captions.nextMatch_Donation, lobby.tab.TXT_Donation}}};
}

// What stays put from row to row goes on `backs` and what changes goes on `row`, because only
// `row` is faded and moved when the tab turns.
Tab addColumn(const Lobby& lobby) {
    const kit::TitledPanel panel = kit::addTitledPanel(lobby.root, {1480, 88, 344, 882}, lobby.look, "", 118);
    lobby.captions.nextMatch = {"PRÓXIMOS\nSORTEIOS", panel.title};
    Object& scheduled = panel.root->child("scheduled");
    Object& backs = scheduled.child("backs");
    Object& row = scheduled.child("row");
    // The spaces between the stars leave room for the date, whose label has the same centre, x
    // 172.
    lobby.feed.lateralTab_Lights =
        addLabel(backs, {20, 140, 304, 50}, "★                        ★", kit::captionText(28, kit::brass));
    lobby.tab.TXT_Data = addLabel(row, {92, 140, 160, 50}, "", kit::captionText(44, kit::gold));
    lobby.tab.TXT_Hora = addLabel(row, {20, 190, 304, 88}, "", kit::amountText(86));

    const std::array faces{kit::fill::kuadra, kit::fill::kina, kit::fill::keno, kit::fill::donation};
    double top = 290;
    const auto* face = faces.begin();
    for (const Prize& prize : prizesOf(lobby)) {
        addImage(backs, {18, top, 308, 119}, kit::tierPanel(*face++));
        prize.caption = {prize.name, addLabel(backs, {28, top + 14, 288, 38}, "", kit::captionText(28, kit::paleGold))};
        prize.amount = addLabel(row, {26, top + 50, 292, 58}, "", kit::amountText(46));
        // A face is 119 high, so a gap of 10 remains. The four start at 290, 419, 548 and 677, and
        // the last ends at 796, just above the lamps at 808.
        top += 129;
    }

    Object& empty = panel.root->child("empty", panel.body);
    addImage(empty, {47, 130, 240, 240}, "lobby/calendar");
    addLabel(empty, {20, 400, 294, 200}, "Novos\nsorteios\nem breve", kit::headingText(48));
    // The notice is a sibling of `scheduled` and not its child, since it would otherwise vanish
    // together with it at the very moment it is needed.
    kit::showWhile(empty, [&scheduled] { return !scheduled.active; });
    return {*panel.root, scheduled, row, {37, 808, 270, 54}};
}

Tab addStrip(const Lobby& lobby) {
    // The table of the very next match is on the left of the screen, but comes and goes with the strip.
    Object& scheduled = lobby.root.child("scheduled");
    addNextMatchTable(lobby, scheduled);

    const Box box{784, 860, 1040, 112};
    // The empty strip has the same box as the filled one and shows only while that one is hidden.
    Object& root = addImage(lobby.root, box, kit::cloudPanel(22)).object();
    addLabel(root, root.area(), "Os próximos sorteios aparecem aqui", kit::nameText(36, kit::paleBlue));
    kit::showWhile(root, [&scheduled] { return !scheduled.active; });

    Object& strip = addImage(scheduled, box, kit::cloudPanel(22)).object();
    addImage(strip, {8, 8, 252, 96}, kit::bar(kit::fill::blueBar, 16));
    Object& row = strip.child("row");
    lobby.captions.nextMatch = {"PRÓXIMOS",
                                addLabel(strip, {16, 12, 236, 28}, "", kit::captionText(24, kit::paleBlue))};
    lobby.feed.lateralTab_Lights = addLabel(strip, {124, 42, 20, 36}, "•", kit::captionText(24, kit::paleBlue));
    lobby.tab.TXT_Data = addLabel(row, {14, 42, 108, 36}, "", kit::amountText(33, white, Align::right));
    lobby.tab.TXT_Hora = addLabel(row, {146, 42, 108, 36}, "", kit::amountText(33, kit::gold, Align::left));

    double left = 266;
    for (const Prize& prize : prizesOf(lobby)) {
        // The prize is known by the address of its slot, which works because Prize holds
        // references and not copies. Keno gets 208 instead of 186, so the cells start at 266, 452,
        // 638 and 846 and end at 1032, 8 short of the strip's edge.
        const bool keno = &prize.amount == &lobby.tab.TXT_Keno;
        const double width = keno ? 208 : 186;
        prize.caption = {prize.name, addLabel(strip, {left, 16, width, 30}, "", kit::captionText(24, kit::paleBlue))};
        prize.amount =
            addLabel(row, {left + 4, 50, width - 8, 48}, "", kit::amountText(keno ? 39 : 31, keno ? kit::gold : white));
        left += width;
    }
    // Five lamps of 24 make 120, centred at x 134 under the date, as is the blue bar.
    return {strip, scheduled, row, {74, 79, 120, 24}};
}

// A lamp for each row of the cycle, with that of the row on show lit.
Object& addSteps(const Lobby& lobby, Object& parent, const Box& box) {
    LateralTab_DataManipulation& tab = lobby.tab;
    Object& steps = parent.child("steps", box);
    // Both images are drawn for the full five lamps, and clipping hides what the binding below
    // cuts off.
    steps.clipsChildren = true;
    tab.lateralTabOff = addImage(steps, steps.area(), {});
    tab.lateralTabOn = addImage(steps, steps.area(), {});
    // The unlit picture is the same for every row, while the lit one differs by number: row 0
    // takes "lobby/step-1".
    for (std::size_t row = 0; row < LateralTab_DataManipulation::rows; ++row) {
        tab.lateralTabOff_Stages[row] = lobby.cloud ? "lobby/steps-cloud" : "lobby/steps";
        tab.lateralTabOn_Stages[row] = fmt::format("lobby/step-{}", row + 1);
    }
    // One lamp is as wide as the box is high, so three rows in the column show 3 * 54 = 162 of the
    // 270. The height is captured by value because the box belongs to a local of addSideTab.
    kit::follow(steps,
                [&tab, &steps, pitch = box.h] { steps.size.x = pitch * static_cast<double>(tab.listPosition_Limit); });
    return steps;
}

// The animator starts disabled, so that its state can be described now and play only once it is
// enabled.
Animator& addWaitingAnimator(Object& object) {
    auto& animator = object.add<Animator>();
    animator.enabled = false;
    return animator;
}

}  // namespace

void addSideTab(const Lobby& lobby) {
    const Tab tab = lobby.cloud ? addStrip(lobby) : addColumn(lobby);
    // In the column the lamps must go on `scheduled`, because the root also carries the title and
    // the empty notice. In the strip the root is already inside `scheduled`. Either way they
    // vanish when no match is scheduled.
    Object& steps = addSteps(lobby, lobby.cloud ? tab.root : tab.scheduled, tab.steps);
    // The feed gets the object whose activity also decides between the matches and the empty
    // notice.
    lobby.feed.lateralTab_Texts = tab.scheduled;
    // Five rows of 3.8 seconds take 19, just under the 20 of the refresh interval. A longer row
    // time would let the refresh cut into the round.
    lobby.tab.TimeTo_ChangeValues = rowTime;
    lobby.tab.Timer_ChangeValues = rowTime;

    auto& events = tab.row.add<LateralTab_Animator>();
    auto& change = tab.row.add<Animator>();
    change.state("resting")
        .at(0s, events, &LateralTab_Animator::UpdateDonationFont)
        .when(anim::NextAnim, anim::nextRow, "changing");
    // The texts change at 0.22s, when the row is fully transparent. It leaves 8 upwards and comes
    // back from 8 below, so the jump between the two places is not seen.
    change.state("changing")
        .tween(tab.row, Fade{1, 0}, 0s, 0.22s)
        .at(0.22s, events, &LateralTab_Animator::UpdateLateralTabInfo)
        .tween(tab.row, Fade{0, 1}, 0.22s, 0.55s)
        .tween(tab.row, Move{{0, 0}, {0, -8}}, 0s, 0.22s, ease::in)
        .tween(tab.row, Move{{0, 8}, {0, 0}}, 0.22s, 0.55s, ease::out)
        .then("resting");
    lobby.tab.Texts_Object = change;

    // These three wait for the curtains to open.
    Object& lamp = lobby.tab.lateralTabOn->object();
    lobby.curtains.nextGamesTab1 = addWaitingAnimator(lobby.root);
    lobby.curtains.nextGamesTab1->state("glowing").tween(lamp, Fade{1, 0.75}, 0s, 1.9s, ease::swell).loop();
    lobby.curtains.nextGamesTab2 = addWaitingAnimator(lobby.root);
    // Only the tab's root slides in, from 260 below in the cloud layout or 480 to the right in the
    // classic one. The table of the next match is outside that root and does not move with it.
    lobby.curtains.nextGamesTab2->state("arriving")
        .tween(tab.root, Move{lobby.cloud ? Vec2{0, 260} : Vec2{480, 0}, {}}, 0s, 0.7s, ease::outBack);
    // This fades the lamps as a whole, while the glow above works on the lit image inside them, so
    // the two do not overwrite each other.
    lobby.curtains.nextGamesTab3 = addWaitingAnimator(lobby.root);
    lobby.curtains.nextGamesTab3->state("lighting").tween(steps, Fade{0, 1}, 0.6s, 1s);
}

}  // namespace bingo::lobby
