// A bingo card: a title over three rows of five numbers.
#pragma once

#include <array>

#include "screens/kit/palette.hpp"
#include "stage/widgets.hpp"

namespace bingo::kit {

enum class CardLook { classic, lobby, cloud };

// The cells are nearly white, and take these as their tint and their number's colour.
struct CardColors {
    Color marked;
    Color markedText;
    Color unmarked;
    Color unmarkedText;
    // A marked cell that holds the ball being drawn.
    Color current;
};

CardColors cardColors(CardLook look);

struct Card {
    static constexpr std::size_t columns = 5;
    static constexpr std::size_t rows = 3;

    CardLook look = CardLook::classic;
    Ref<Object> root;
    Ref<Image> titleBar;
    Ref<Label> title;
    // Row by row. Each number is on the first child of its cell.
    std::array<Ref<Image>, columns * rows> cells;
    std::array<Ref<Label>, columns * rows> numbers;
};

// Empty and unmarked. The texts take their size from the box, which should be 290 by 200 or more.
Card addCard(Object& parent, const Box& box, CardLook look);
// Gives it another box, with the texts at the size that goes with it. What it shows stays.
void placeCard(const Card& card, const Box& box);

}  // namespace bingo::kit
