// The winners of the last match, and the classic layout's three lines of them.
#include "lobby/winner_lines.hpp"
#include "screens/lobby/pieces.hpp"

namespace bingo::lobby {
namespace {

constexpr double winnerTime = 5;
// The distance from one line to the next, of which 10 is gap. Three lines take 3 * 236 - 10 = 698.
constexpr double linePitch = 236;

// Everything in which the three lines differ. It is a temporary that lasts only for the call of
// addLine, so bindings must capture the vector or line it refers to, not the tier.
struct Tier {
    const char* name;
    int stars;
    Gradient face;
    WinnerLine& line;
    const std::vector<WinnersData>& winners;
    LobbyLocalize::Caption& waiting;
};

// Gives what changes from one winner to the next.
Object& addLineWidgets(Object& list, const Tier& tier) {
    // The number of stars is also the line's place: 1, 2 and 3 stars give y 0, 236 and 472.
    Object& row =
        addImage(list, {0, linePitch * (tier.stars - 1), list.size.x, linePitch - 10}, kit::tierPanel(tier.face, 20))
            .object();
    for (int star = 0; star < tier.stars; ++star) addImage(row, {22 + 48 * star, 24, 48, 48}, "icon/star");

    // The words have their own object, apart from the stars and the face, so that a turn fades
    // only them.
    Object& words = row.child("words");
    WinnerLine& line = tier.line;
    TextStyle prize = kit::signText(47, Align::left);
    prize.outline = 0;
    line.premioValue = addLabel(words, {24, 82, 484, 62}, tier.name, prize);
    line.winnerLineText = addLabel(words, {24, 154, 484, 42}, "", kit::nameText(27, white, Align::left));
    // The caption takes the label that was made just above, so it cannot come earlier.
    tier.waiting = {"Sem ganhador neste sorteio", line.winnerLineText};

    // In a row 880 wide the card starts at 516, clear of the words that end at 24 + 484 = 508.
    const kit::Card card = kit::addCard(row, {row.size.x - 364, 8, 354, 210}, kit::CardLook::lobby);
    line.barPDV_Card = card.title;
    line.numbers = card.numbers;
    line.flags = card.cells;
    line.cartelaAnimator = card.root->add<Animator>();
    // The card is dealt only if the tier has a winner; without one it stays transparent while the
    // line can still write its text. No transition leads out of "dealt", so from then on the card
    // stays up.
    const auto asked = [&winners = tier.winners](const Animator& card) {
        return card.integer(anim::NextAnim) == anim::nextWinner && !winners.empty();
    };
    line.cartelaAnimator->state("away").tween(*card.root, Fade{0, 0}, 0s, 0s).when(asked, "dealt");
    line.cartelaAnimator->state("dealt").tween(*card.root, Fade{0, 1}, 0.1s, 0.4s);
    return words;
}

// Each tier has its own component with differently named methods. Events is deduced from the two
// method pointers, which lets one timeline serve all three.
template <class Events>
void addLine(Object& list, const Tier& tier, void (Events::*show)(), void (Events::*reset)()) {
    Object& words = addLineWidgets(list, tier);
    Object& card = tier.line.cartelaAnimator->object();
    auto& events = words.add<Events>();
    auto& animator = words.add<Animator>();
    // The line plays nothing until this animator is enabled. It is handed to the tier's
    // WinnerLine, through which it can be reached.
    animator.enabled = false;
    tier.line.winnerLineAnim = animator;

    // The first winner, and a lone one, are written without ceremony.
    const auto turns = [&winners = tier.winners](const Animator& line) {
        return line.integer(anim::NextAnim) == anim::nextWinner && winners.size() > 1;
    };
    animator.state("empty").when(anim::NextAnim, anim::nextWinner, "writing");
    // Steps at the same time are listed in the order they are meant to run: the text is shown
    // first and the animation reset after it.
    animator.state("writing").at(0s, events, show).at(0s, events, reset).then("resting");
    // With two or more winners both conditions hold, so "turning" has to be tested before
    // "writing".
    animator.state("resting").when(turns, "turning").when(anim::NextAnim, anim::nextWinner, "writing");
    // The delay grows with the stars, so the lines turn one after another. Kuadra runs from 0.12s
    // over 0.34s to 0.64s, Keno from 0.36s over 0.58s to 0.88s, far inside the 5 seconds a winner
    // stays.
    const Time begin = 0.12s * tier.stars;
    const Time middle = begin + 0.22s;
    const Time end = middle + 0.3s;
    // At the middle the words are transparent and the card is squeezed to a fiftieth of its
    // height, which hides the change of winner. The card is not a child of the words, so it needs
    // tweens of its own.
    animator.state("turning")
        .tween(words, Fade{0}, begin, middle)
        .tween(card, Stretch{Vec2{1, 0.02}}, begin, middle, ease::in)
        .at(middle, events, show)
        .tween(words, Fade{1}, middle, end)
        .tween(card, Stretch{Vec2{1, 1}}, middle, end, ease::out)
        .at(end, events, reset)
        .then("resting");
}

// The group is 540 high and centred in the body, so the same places inside it serve both layouts:
// it starts 12 below the top of the cloud body and 103 below that of the classic one.
Object& addInvitation(const Lobby& lobby, Object& panel, const Box& body) {
    Object& invitation = panel.child("invitation", Box::around(body.centre(), {body.w, 540}));
    const double middle = body.w / 2;
    kit::addRays(invitation, Box::around({middle, 200}, {480, 480}));
    addImage(invitation, Box::around({middle, 190}, {340, 340}), "lobby/trophy");
    addLabel(invitation, {30, 384, body.w - 60, 70}, "O próximo pode ser você!", kit::signText(58));
    addLabel(invitation, {30, 464, body.w - 60, 46}, "Os ganhadores aparecem aqui após o sorteio",
             kit::nameText(32, lobby.cloud ? kit::paleBlue : kit::cream));
    return invitation;
}

}  // namespace

// Each call has to name the line, winners, caption and event methods of the same tier. The
// compiler would accept a mix, since their types are alike or deduced.
void addWinnerLines(const Lobby& lobby, Object& list) {
    HistoryFlux& history = lobby.history;
    LobbyLocalize& captions = lobby.captions;
    addLine(list,
            {"Kuadra", 1, kit::fill::kuadra, history.quadra, history.quadraWinnersData,
             captions.loadingInfoFromQuadraWinner},
            &UpdateQuadraLine::ChangeQuadraLineInfo, &UpdateQuadraLine::ResetQuadraAnimation);
    addLine(list,
            {"Kina", 2, kit::fill::kina, history.quina, history.quinaWinnersData, captions.loadingInfoFromQuinaWinner},
            &UpdateQuinaLine::ChangeQuinaLineInfo, &UpdateQuinaLine::ResetQuinaAnimation);
    addLine(list,
            {"Keno", 3, kit::fill::keno, history.cartela, history.cartelaWinnersData,
             captions.loadingInfoFromCartelaWinner},
            &UpdateCartelaLine::ChangeCartelaLineInfo, &UpdateCartelaLine::ResetCartelaAnimation);
}

void addWinnersPanel(const Lobby& lobby, const CentralFrame& frame) {
    HistoryFlux& history = lobby.history;
    // The history stays off until the panel first opens, so no winner's time runs out unseen. The
    // closed state below does not switch it off again.
    history.enabled = false;
    history.sorteio_Word = "Sorteio ";
    history.refreshHistoryDataTotalTime = winnerTime;

    Object& panel = frame.root.child("winners");
    lobby.captions.winners = {"GANHADORES", addLabel(panel, frame.heading, "", frame.headingStyle)};
    Object& results = panel.child("results");
    if (lobby.cloud) {
        history.history_ID = addLabel(results, {500, 16, 506, 76}, "", kit::nameText(30, kit::paleBlue, Align::right));
        addWinnersTable(results.child("list", frame.body));
    } else {
        history.history_ID = addLabel(results, {20, 74, 880, 48}, "", kit::captionText(36, kit::cream));
        // The list ends at 128 + 698 = 826, exactly the lower edge of the frame's body, so a
        // larger line pitch would run over it.
        addWinnerLines(lobby, results.child("list", {20, 128, 880, 3 * linePitch - 10}));
    }
    lobby.captions.loadingInfoFromMatch = {"Último sorteio", history.history_ID};

    // One winner in any tier is enough. The results and the invitation use this test and its
    // opposite, so one of them fills the panel at any time. It reads the lists afresh through the
    // reference.
    const auto anyWinner = [&history] {
        return !history.quadraWinnersData.empty() || !history.quinaWinnersData.empty() ||
               !history.cartelaWinnersData.empty();
    };
    kit::showWhile(results, anyWinner);
    kit::showWhile(addInvitation(lobby, panel, frame.body), [anyWinner] { return !anyWinner(); });

    // The cycle switches the winners on only after a donation phase, and a venue without picture 1 has just the one.
    auto& animator = frame.root.add<Animator>();
    animator.state("closed").when(anim::NextAnim, anim::panelOpens, "open");
    animator.state("open")
        .at(0s, [&history] { history.enabled = true; })
        .when(anim::NextAnim, anim::panelCloses, "closed");
    // The panel follows the state's name, so easing in and out needs no tweens in the states
    // themselves.
    kit::easeInWhile(panel, [&animator] { return animator.stateName() == "open"; });
    lobby.cycle.Winners_Screen = animator;
}

}  // namespace bingo::lobby
