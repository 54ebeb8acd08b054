/*
 * Plays whole bingo draws from a seed and checks them against a second count of the same rules.
 * missing works out what a card needs from the drawn numbers, expectSoundCards checks the cards,
 * and expectFairDraw repeats the draw ball by ball and compares ranking, marks and winners. The
 * other tests cover prize shares, dependence on seed and id, and wishes that no draw can meet.
 */
#include "standin/game.hpp"

#include <algorithm>
#include <set>

#include <gmock/gmock.h>

namespace bingo::standin {
namespace {

// How many more numbers the card needs for the tier.
int missing(const Card& card, const std::set<int>& drawn, Tier tier) {
    // Rows with 2, 4 and 1 hits need 0 more for kuadra, 1 for kina and 8 for keno: the first two
    // look at the best row, keno at the whole card.
    std::array<int, 3> rows{};
    for (int cell = 0; cell < 15; ++cell) rows[cell / 5] += drawn.contains(card.numbers[cell]);
    if (tier == keno) return 15 - rows[0] - rows[1] - rows[2];
    return (tier == kuadra ? 4 : 5) - std::ranges::max(rows);
}

void expectSoundCards(const Game& game) {
    std::set<int> ids;
    for (const Card& card : game.cards) {
        ASSERT_TRUE(ids.insert(card.id).second);
        ASSERT_EQ(std::set(card.numbers.begin(), card.numbers.end()).size(), 15U);
        // The first column holds 1 to 18, the second 19 to 36, and so on up to 73 to 90 in the
        // fifth; a number outside 1 to 90 fails here too.
        for (int cell = 0; cell < 15; ++cell) ASSERT_EQ((card.numbers[cell] + 17) / 18, cell % 5 + 1);
    }
}

// Plays the draw again, by hand.
void expectFairDraw(const Game& game) {
    std::set<int> drawn;
    int tier = kuadra;
    for (const Step& step : game.steps) {
        ASSERT_EQ(step.playedFor, tier);
        ASSERT_TRUE(step.ball >= 1 && step.ball <= 90 && drawn.insert(step.ball).second);
        std::vector<int> needs;
        for (const Card& card : game.cards) needs.push_back(missing(card, drawn, step.playedFor));
        std::vector<int> best = needs;
        std::ranges::sort(best);
        // It would be -1 if a card had five in a row while four were still played for.
        ASSERT_GE(best.front(), 0);

        ASSERT_EQ(step.ranking.size(), std::min<std::size_t>(game.cards.size(), 20));
        std::vector<int> winners;
        for (std::size_t row = 0; row < step.ranking.size(); ++row) {
            const Standing& standing = step.ranking[row];
            // Compares needs, not cards, so cards with equal need may stand in any order.
            ASSERT_EQ(needs[standing.card], best[row]);
            ASSERT_EQ(standing.won, best[row] == 0);
            for (int cell = 0; cell < 15; ++cell) {
                ASSERT_EQ(standing.marks[cell], drawn.contains(game.cards[standing.card].numbers[cell]));
            }
            if (standing.won) winners.push_back(standing.card);
        }
        if (winners.empty()) continue;
        EXPECT_EQ(game.wins[tier].cards, winners);
        EXPECT_EQ(game.wins[tier].ordinal, std::ssize(drawn));
        ++tier;
    }
    // The tiers were won in turn and the draw ended with keno: a later step would have failed the
    // playedFor check.
    EXPECT_EQ(tier, keno + 1);
}

TEST(Game, ObeysTheRulesWhateverIsWished) {
    const std::vector<GameWish> wishes{
        {},
        {.cards = 1},
        {.cards = 3, .winners = {3, 3, 3}},
        {.cards = 40, .winners = {6, 6, 6}},
        {.cards = 40, .winners = {2, 5, 1}},
        {.balls = 15},
        {.cards = 30, .balls = 20, .winners = {6, 6, 6}},
        {.cards = 30, .balls = 89, .winners = {1, 1, 1}},
        {.cards = 3, .balls = 90},
        {.cards = 20, .balls = 90},
    };
    for (std::size_t index = 0; index < wishes.size(); ++index) {
        for (int seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(testing::Message() << "wish " << index << ", seed " << seed);
            const GameWish& wish = wishes[index];
            const Game game = playGame(seed, 7, wish);
            expectSoundCards(game);
            expectFairDraw(game);
            EXPECT_EQ(std::ssize(game.cards), wish.cards);
            // Zero means no wish, for balls as for winners.
            EXPECT_TRUE(wish.balls == 0 || game.balls() == wish.balls);
            for (const Tier tier : tiers) {
                EXPECT_TRUE(wish.winners[tier] == 0 || std::ssize(game.wins[tier].cards) == wish.winners[tier]);
            }
        }
    }
}

TEST(Game, SharesEachPrizeAndAddsTheAccumulatedOneUpToItsLastBall) {
    GameWish wish{.winners = {3, 1, 2}, .prizes = Prizes{{100'00, 200'00, 1000'00}, 5000'01}};
    wish.accumulated = Accumulated::wonOnLastBall;
    const Game won = playGame(1, 7, wish);
    EXPECT_EQ(won.accumulatedLimit, won.balls());
    // Shares are rounded down: 100'00 among three gives 33'33, and keno's 1000'00 plus 5000'01
    // between two gives 3000'00.
    EXPECT_EQ(won.wins[kuadra].share, 33'33);
    EXPECT_EQ(won.wins[kina].share, 200'00);
    EXPECT_EQ(won.wins[keno].share, 3000'00);

    wish.accumulated = Accumulated::missedByOne;
    const Game missed = playGame(1, 7, wish);
    EXPECT_EQ(missed.accumulatedLimit, missed.balls() - 1);
    EXPECT_EQ(missed.wins[keno].share, 500'00);
}

TEST(Game, DependsOnTheSeedAndTheIdAlone) {
    const auto firstCard = [](int seed, int id) { return playGame(seed, id).cards.front().numbers; };
    EXPECT_EQ(firstCard(1, 7), firstCard(1, 7));
    EXPECT_NE(firstCard(1, 7), firstCard(2, 7));
    EXPECT_NE(firstCard(1, 7), firstCard(1, 8));
}

TEST(Game, RefusesImpossibleWishes) {
    // No card; fewer balls than a card has numbers; more winners than cards; and a lone keno on
    // ball 90, where the cards still open all lack that same ball and fill together.
    for (const GameWish& wish :
         {GameWish{.cards = 0}, GameWish{.balls = 14}, GameWish{.cards = 3, .winners = {4, 0, 0}},
          GameWish{.balls = 90, .winners = {0, 0, 1}}}) {
        EXPECT_THROW(playGame(1, 7, wish), std::invalid_argument);
    }
}

}  // namespace
}  // namespace bingo::standin
