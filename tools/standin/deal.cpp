/*
 * Makes up a game, its draw and its cards, that meets a wish, by trying at random until one fits.
 * dealFor() checks the wish and then gives each attempt a fresh Dealer, which shuffles a draw,
 * deals cards around the wished last ball, adds winners tier by tier and has the outcome judged by
 * Deal::win(), the same rule that later names the winners. Ordinals of balls count from 1, places
 * in the draw from 0. A zero in the wish for the balls or for a tier's winners leaves that open.
 */
#include "standin/deal.hpp"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace bingo::standin {
namespace {

constexpr int numbersPerColumn = ballCount / cardColumns;
constexpr int mostAttempts = 200'000;

int columnOf(int number) {
    // With 18 numbers to a column, 1 to 18 fall into column 0 and 19 into column 1. Without the
    // -1, 18 would slip into the next column.
    return (number - 1) / numbersPerColumn;
}

int& cell(Numbers& card, int row, int column) {
    return card[row * cardColumns + column];
}

// Writes the number into its column of that row. If the card has it in another row, the two cells change places.
void put(Numbers& card, int row, int number) {
    int& target = cell(card, row, columnOf(number));
    // A number can only be held in its own column, so the exchange leaves both cells in the right
    // column and the card without duplicates.
    if (const auto held = std::ranges::find(card, number); held != card.end()) *held = target;
    target = number;
}

// One attempt at a deal. It steers towards the wish without promising it: the rules judge the outcome afterwards.
class Dealer {
public:
    Dealer(const GameWish& wish, Dice& dice) : wish_(wish), dice_(dice) {
        std::iota(deal_.draw.begin(), deal_.draw.end(), 1);
        dice_.shuffle(deal_.draw);
        // The inverse of the draw: if draw[0] is 37, ordinalOf[37] is 1.
        for (int index = 0; index < ballCount; ++index) deal_.ordinalOf[deal_.draw[index]] = index + 1;
    }

    std::optional<Deal> attempt() {
        // Gives up early if some column has fewer than three numbers out by then, as no card could
        // be full. For 15 balls each column needs exactly three of them.
        if (wish_.balls != 0 && !canFillCardBy(wish_.balls)) return std::nullopt;
        dealCards();
        // Later tiers first: stacking a row seldom disturbs a Keno, but a new card always may disturb a Kuadra.
        for (const Tier tier : {keno, kina, kuadra}) addWinners(tier);
        if (!meetsWish()) return std::nullopt;
        // The deal is moved out, so a Dealer is good for one attempt.
        return std::move(deal_);
    }

private:
    // The numbers of a column that are out by that ball, in random order.
    std::vector<int> drawnBy(int ordinal, int column) {
        std::vector<int> numbers;
        for (int number = column * numbersPerColumn + 1; number <= (column + 1) * numbersPerColumn; ++number) {
            if (deal_.ordinalOf[number] <= ordinal) numbers.push_back(number);
        }
        dice_.shuffle(numbers);
        return numbers;
    }

    bool canFillCardBy(int ordinal) {
        for (int column = 0; column < cardColumns; ++column) {
            if (std::ssize(drawnBy(ordinal, column)) < cardRows) return false;
        }
        return true;
    }

    Numbers cardFullBy(int ordinal) {
        Numbers card{};
        for (int column = 0; column < cardColumns; ++column) {
            // Needs three numbers in each column. canFillCardBy() sees to that for the wished
            // ball, a winning card proves it for the ball of its Keno, and by the last ball all 18
            // are out.
            const std::vector<int> numbers = drawnBy(ordinal, column);
            for (int row = 0; row < cardRows; ++row) cell(card, row, column) = numbers[row];
        }
        return card;
    }

    Numbers cardFullOn(int ordinal) {
        Numbers card = cardFullBy(ordinal);
        // The other cells are out by this ball, so putting it on the card makes it the last one
        // marked, wherever it lands.
        put(card, dice_.below(cardRows), deal_.draw[ordinal - 1]);
        return card;
    }

    Numbers cardStillOpenAt(int ordinal) {
        Numbers card = cardFullBy(ballCount);
        if (deal_.reaches(card, keno) <= ordinal) {
            // Places in the draw from `ordinal` on hold the later balls: for 60, places 60 to 89
            // are balls 61 to 90. One of them keeps the card open. There is none after ball 90,
            // which is why dealCards() treats that game apart.
            put(card, dice_.below(cardRows), deal_.draw[dice_.between(ordinal, ballCount - 1)]);
        }
        return card;
    }

    void dealCards() {
        // Every card is full by ball 90 at the latest, so for the game to last that long none may
        // be full sooner. All of them get the last ball and all win.
        if (wish_.balls == ballCount) {
            deal_.cards.resize(std::min(wish_.cards, rankingRows));
            for (Numbers& card : deal_.cards) card = cardFullOn(ballCount);
            return;
        }
        deal_.cards.resize(wish_.cards);
        for (Numbers& card : deal_.cards) card = cardStillOpenAt(wish_.balls);
        // The others are still open at this ball, so this one card sets the Keno there.
        // addWinners() adds any further ones.
        if (wish_.balls != 0) deal_.cards[dice_.below(deal_.cards.size())] = cardFullOn(wish_.balls);
    }

    // Rewrites one row, so that the ball of that ordinal is its fourth or fifth mark.
    void stackRow(Numbers& card, Tier tier, int ordinal) {
        const int ball = deal_.draw[ordinal - 1];
        const int row = dice_.below(cardRows);
        std::array<int, cardColumns> columns{0, 1, 2, 3, 4};
        dice_.shuffle(columns);
        // Three earlier marks plus the ball make four, four make five. Columns with nothing drawn
        // yet are passed over, so the row may fall short, and meetsWish() then turns the deal
        // down.
        int wanted = tier == kuadra ? cardColumns - 2 : cardColumns - 1;
        for (const int column : columns) {
            const std::vector<int> earlier = drawnBy(ordinal - 1, column);
            if (wanted == 0 || column == columnOf(ball) || earlier.empty()) continue;
            put(card, row, earlier.front());
            --wanted;
        }
        put(card, row, ball);
    }

    void addWinners(Tier tier) {
        const Win win = deal_.win(tier);
        std::vector<int> others(deal_.cards.size());
        std::iota(others.begin(), others.end(), 0);
        std::erase_if(others, [&](int card) { return std::ranges::count(win.cards, card) != 0; });
        dice_.shuffle(others);
        // Cards that already win count towards the wish. If there are too many, none is taken away
        // here; the attempt fails in meetsWish().
        for (int added = 0; added < wish_.winners[tier] - std::ssize(win.cards); ++added) {
            Numbers& card = deal_.cards[others[added]];
            if (tier == keno) {
                card = cardFullOn(win.ordinal);
            } else {
                stackRow(card, tier, win.ordinal);
            }
        }
    }

    bool meetsWish() const {
        if (wish_.balls != 0 && deal_.win(keno).ordinal != wish_.balls) return false;
        return std::ranges::all_of(tiers, [&](Tier tier) {
            const auto winners = std::ssize(deal_.win(tier).cards);
            if (wish_.winners[tier] != 0) return winners == wish_.winners[tier];
            // An open tier still has to keep to the most winners allowed, except for the Keno of a
            // 90-ball game, where all cards win.
            return winners <= mostWinners || (tier == keno && wish_.balls == ballCount);
        });
    }

    const GameWish& wish_;
    Dice& dice_;
    Deal deal_;
};

void check(const GameWish& wish) {
    if (wish.cards < 1) throw std::invalid_argument("a game needs a card");
    if (wish.balls != 0 && (wish.balls < cardCells || wish.balls > ballCount)) {
        throw std::invalid_argument("a game lasts 15 to 90 balls");
    }
    if (std::ranges::max(wish.winners) > std::min(wish.cards, mostWinners)) {
        throw std::invalid_argument("a tier has six winners at most, and no more than there are cards");
    }
    if (wish.balls == ballCount && wish.winners[keno] != 0 && wish.winners[keno] != wish.cards) {
        throw std::invalid_argument("every card wins a game of 90 balls");
    }
}

}  // namespace

int Deal::reaches(const Numbers& card, Tier tier) const {
    std::array<int, cardRows> rows{};
    for (int row = 0; row < cardRows; ++row) {
        std::array<int, cardColumns> marked{};
        for (int column = 0; column < cardColumns; ++column) {
            marked[column] = ordinalOf[card[row * cardColumns + column]];
        }
        std::ranges::sort(marked);
        // For a row marked by balls 5, 12, 30, 41 and 77, the Kuadra comes at 41 and the Kina at
        // 77. The quickest row decides those tiers, the slowest the Keno.
        rows[row] = tier == kuadra ? marked[cardColumns - 2] : marked.back();
    }
    return tier == keno ? std::ranges::max(rows) : std::ranges::min(rows);
}

Win Deal::win(Tier tier) const {
    Win first{ballCount, {}, 0};
    for (int index = 0; index < std::ssize(cards); ++index) {
        const int ordinal = reaches(cards[index], tier);
        // An earlier ball clears the list, an equal one joins it: cards at 40, 38 and 38 give ball
        // 38 with cards 1 and 2. Starting from ballCount lets a card that needs the last ball join
        // as well.
        if (ordinal < first.ordinal) first = {ordinal, {}, 0};
        if (ordinal == first.ordinal) first.cards.push_back(index);
    }
    return first;
}

Deal dealFor(const GameWish& wish, Dice& dice) {
    check(wish);
    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        if (auto deal = Dealer(wish, dice).attempt()) return std::move(*deal);
    }
    // A wish can pass check() and still be too rare to turn up within the attempts.
    throw std::invalid_argument("found no game that meets the wish");
}

}  // namespace bingo::standin
