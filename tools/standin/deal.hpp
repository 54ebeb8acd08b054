// Shuffles the balls and deals the cards, stacking the deck as far as a wish demands.
#pragma once

#include <array>
#include <vector>

#include "standin/dice.hpp"
#include "standin/game.hpp"

namespace bingo::standin {

using Numbers = std::array<int, cardCells>;

struct Deal {
    std::array<int, ballCount> draw{};
    // By ball number: when it comes out, counting from 1.
    std::array<int, ballCount + 1> ordinalOf{};
    std::vector<Numbers> cards;

    // The ordinal of the ball that gives this card the tier, were nobody faster.
    int reaches(const Numbers& card, Tier tier) const;
    // The first cards to reach the tier; the share is left open.
    Win win(Tier tier) const;
};

// Throws std::invalid_argument for a wish that no deal can meet.
Deal dealFor(const GameWish& wish, Dice& dice);

}  // namespace bingo::standin
