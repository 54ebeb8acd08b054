// The three cards that lead the ranking.
#include "match/timeline_steps.hpp"
#include "screens/match/pieces.hpp"

namespace bingo::match {
namespace {

// The lambdas here outlive the call, so they hold the card, a local, by copy and the scene's own
// objects by reference.
void addLeadingCard(const Set& set, const Box& box, kit::CardLook look, std::size_t place) {
    const kit::Card card = kit::addCard(set.scene, box, look);
    Object& root = *card.root;
    // pointOutCurrentBall searches the numbers of this entry, so it has to be the grid of the same
    // card whose root gets the timeline below.
    set.ranking.cartela[place] = gridOf(card);
    // A place that no card fills has only the hyphen for a title.
    kit::followChanges(root, card.title->text,
                       [&root](const std::string& title) { root.alpha = title == "-" ? 0 : 1; });

    // A NextAnim of n makes cell n - 1 jump.
    auto& timeline = root.add<Animator>();
    auto& history = root.add<ResetCartelaHistory>();
    history.cartelaInQuestion = timeline;
    const auto jump = [card, &timeline](double height) {
        for (std::size_t index = 0; index < card.cells.size(); ++index) {
            Object& cell = card.cells[index]->object();
            // NextAnim counts from 1 while the cells count from 0: a value of 5 picks index 4, and
            // 0 picks no cell.
            const bool chosen = static_cast<int>(index) + 1 == timeline.integer(anim::NextAnim);
            // At a height of 1 the chosen cell is 1.4 times its size. The others are put back to 1
            // at every step, so a change of NextAnim in mid-jump leaves none enlarged.
            cell.scale = Vec2{1, 1} * (chosen ? 1 + 0.4 * height : 1);
            if (chosen) cell.bringToFront();
        }
    };
    // NextAnim has to be back at 0 when the jump ends, or this condition holds again and the jump
    // repeats.
    timeline.state("still").when([](const Animator& self) { return self.integer(anim::NextAnim) > 0; }, "jumping");
    timeline.state("jumping")
        .tween(jump, 0s, 0.7s, ease::swell)
        .at(0.7s, history, &ResetCartelaHistory::ResetCartelaAnimation)
        .then("still");
}

}  // namespace

UpdateBarRankings::CardGrid gridOf(const kit::Card& card) {
    return {card.title, {}, card.numbers, card.cells};
}

void addLeadingCards(const Set& set, const Box& box) {
    constexpr double gap = 11;
    constexpr double count = UpdateBarRankings::leadingCards;
    const kit::CardLook look = set.screen.cloud ? kit::CardLook::cloud : kit::CardLook::classic;
    const kit::CardColors colors = kit::cardColors(look);
    set.ranking.celula_Ativada_Atual_Cor = colors.current;
    set.ranking.celula_Ativada_Cor = colors.marked;
    set.ranking.celula_Desativada_Cor = colors.unmarked;
    set.ranking.celula_Texto_Cor_Ativado = colors.markedText;
    set.ranking.celula_Texto_Cor_Desativado = colors.unmarkedText;

    // Three cards have two gaps between them, so one gap is added before dividing. A box 1000 wide
    // gives a pitch of 337 and cards of 326, and 3 * 326 + 2 * 11 is 1000 again.
    const double pitch = (box.w + gap) / count;
    for (std::size_t place = 0; place < UpdateBarRankings::leadingCards; ++place) {
        addLeadingCard(set, {box.x + pitch * static_cast<double>(place), box.y, pitch - gap, box.h}, look, place);
    }
}

// Compares the ball with the cells as text, then finds the timeline through the title's parent.
// That relies on the title being a direct child of the card's root, where addLeadingCard put the
// Animator.
void pointOutCurrentBall() {
    const std::string ball = std::to_string(currentBallNumber());
    for (const UpdateBarRankings::CardGrid& card : UpdateBarRankings::Instance->cartela) {
        for (std::size_t index = 0; index < card.numbers.size(); ++index) {
            if (card.numbers[index]->text != ball) continue;
            card.title->object().parent()->get<Animator>()->setInteger(anim::NextAnim, static_cast<int>(index) + 1);
        }
    }
}

}  // namespace bingo::match
