/*
 * Builds a card once and lays it out as often as its box changes. addCard creates the objects with
 * empty boxes and ends with placeCard, which derives positions and text sizes from the box. A
 * later call to placeCard repeats only that second step, so the words and tints stay as they are.
 * The look kept in the card picks the same back both times.
 */
#include "screens/kit/card.hpp"

#include "screens/kit/plates.hpp"
#include "screens/kit/text.hpp"

namespace bingo::kit {
namespace {

constexpr double cardRadius = 18;
// The foot of a cell, in the order of CardLook. A grey one would muddy the ivory and the pale blue.
constexpr std::array cellShades{rgb(0xEEE0C4), rgb(0xE2E2E2), rgb(0xE4F0FC)};

Plate backOf(CardLook look) {
    return look == CardLook::cloud ? cloudPanel(cardRadius, white, white) : goldFrame(cardRadius, rgb(0x2A0812), 3);
}

void placeTitle(const Card& card, const Box& box) {
    card.titleBar->object().place(box);
    card.title->object().place(box.inset(std::round(box.w * 0.025), 0));
    // The tighter of width and height decides: a bar of 392 by 57 gives min(28.2, 35.3), so size
    // 28.
    card.title->style.size = std::clamp(std::round(std::min(box.w * 0.072, box.h * 0.62)), 25.0, 40.0);
}

void placeCells(const Card& card, const Box& grid) {
    constexpr double columns = Card::columns;
    constexpr double rows = Card::rows;
    const double gap = grid.w > 440 ? 6 : 4;
    // Whole units keep all the gaps equally wide.
    const Vec2 pitch{std::floor((grid.w + gap) / columns), std::floor((grid.h + gap) / rows)};
    // The pitch counts a gap after the last cell too, which is why one gap was added to the grid
    // before dividing. A grid 380 wide with gaps of 4 has a pitch of floor(384 / 5) = 76 and cells
    // 72 wide.
    const Vec2 size = pitch - Vec2{gap, gap};
    // What the rounding down leaves over is split between both sides: in that example the cells
    // take 5 * 76 - 4 = 376 of the 380.
    const Box used = Box::around(grid.centre(), pitch * Vec2{columns, rows} - Vec2{gap, gap});

    const Sprite cell = bar({white, cellShades.at(static_cast<std::size_t>(card.look))}, 2 * gap);
    for (std::size_t index = 0; index < card.cells.size(); ++index) {
        // Cell 7 lands in column 2 of row 1, both counted from 0.
        const Vec2 corner = pitch * Vec2{index % Card::columns, index / Card::columns};
        Image& image = *card.cells[index];
        image.object().place({std::round(used.x) + corner.x, std::round(used.y) + corner.y, size.x, size.y});
        image.sprite = cell;
        card.numbers[index]->style.size = std::round(std::min(size.x * 0.62, size.y * 0.74));
    }
}

}  // namespace

CardColors cardColors(CardLook look) {
    constexpr Color current = rgb(0xDC2A1E);
    if (look == CardLook::lobby) return {rgb(0x00FF00), ink, white, ink, current};
    if (look == CardLook::cloud) return {rgb(0x1668D8), white, rgb(0xE8F4FF), navy, current};
    return {rgb(0xCC1C2C), white, rgb(0xFFFBEE), ink, current};
}

Card addCard(Object& parent, const Box& box, CardLook look) {
    const bool cloud = look == CardLook::cloud;
    const Plate back = backOf(look);
    Card card;
    card.look = look;
    card.root = parent.child("card");
    card.root->add<Image>(back);

    // Less the border, the bar's upper corners follow the inner edge of the back; the lower ones
    // are square because the cells come right below.
    Plate titleBar = bar(cloud ? fill::deepBlue : fill::goldFace, cardRadius - back.border);
    titleBar.lowerRadius = 0;
    card.titleBar = addImage(*card.root, {}, titleBar);
    // The empty box and the size 0 only hold the place until placeCard sets both.
    card.title = addLabel(*card.root, {}, "", captionText(0, cloud ? white : ink));
    card.title->style.fit = Fit::ellipsis;

    const CardColors colors = cardColors(look);
    for (std::size_t index = 0; index < card.cells.size(); ++index) {
        Image& cell = addImage(*card.root, {}, {}, colors.unmarked);
        card.cells[index] = cell;
        card.numbers[index] = cell.object().child("number").add<Label>("", captionText(0, colors.unmarkedText));
    }
    placeCard(card, box);
    return card;
}

void placeCard(const Card& card, const Box& box) {
    card.root->place(box);
    // The back is made again just to read its border, 4 for the gold frame and 2 for the cloud
    // panel.
    const Box inside = card.root->area().inset(backOf(card.look).border);
    const double titleHeight = std::clamp(std::round(box.h * 0.19), 42.0, 80.0);
    placeTitle(card, {inside.x, inside.y, inside.w, titleHeight});
    const Box below{inside.x, inside.y + titleHeight, inside.w, inside.h - titleHeight};
    placeCells(card, below.inset(std::clamp(std::round(box.h / 48), 5.0, 9.0)));
}

}  // namespace bingo::kit
