#include "screens/kit/card.hpp"

#include "screens/kit/plates.hpp"
#include "screens/kit/text.hpp"

namespace bingo::kit {
namespace {

constexpr double cardRadius = 18;
// The foot of a cell, in the order of CardLook. A grey one would muddy the ivory and the pale blue.
constexpr std::array cellShades{rgb(0xEEE0C4), rgb(0xE2E2E2), rgb(0xE4F0FC)};

Label& addTitle(Object& root, const Box& box, double radius, bool cloud) {
    Plate titleBar = bar(cloud ? fill::deepBlue : fill::goldFace, radius);
    titleBar.lowerRadius = 0;
    addImage(root, box, titleBar);

    const double size = std::clamp(std::round(std::min(box.w * 0.072, box.h * 0.62)), 25.0, 40.0);
    TextStyle style = captionText(size, cloud ? white : ink);
    style.fit = Fit::ellipsis;
    return addLabel(root, box.inset(std::round(box.w * 0.025), 0), "", style);
}

void addCells(Card& card, const Box& grid, CardLook look) {
    const CardColors colors = cardColors(look);
    constexpr double columns = Card::columns;
    constexpr double rows = Card::rows;
    const double gap = grid.w > 440 ? 6 : 4;
    // Whole units keep all the gaps equally wide.
    const Vec2 pitch{std::floor((grid.w + gap) / columns), std::floor((grid.h + gap) / rows)};
    const Vec2 size = pitch - Vec2{gap, gap};
    const Box used = Box::around(grid.centre(), pitch * Vec2{columns, rows} - Vec2{gap, gap});

    const Sprite cell = bar({white, cellShades.at(static_cast<std::size_t>(look))}, 2 * gap);
    const TextStyle style = captionText(std::round(std::min(size.x * 0.62, size.y * 0.74)), colors.unmarkedText);
    for (std::size_t index = 0; index < card.cells.size(); ++index) {
        const Vec2 corner = pitch * Vec2{index % Card::columns, index / Card::columns};
        const Box box{std::round(used.x) + corner.x, std::round(used.y) + corner.y, size.x, size.y};
        Image& image = addImage(*card.root, box, cell, colors.unmarked);
        card.cells[index] = image;
        card.numbers[index] = image.object().child("number").add<Label>("", style);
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
    const Plate back = cloud ? cloudPanel(cardRadius, white, white) : goldFrame(cardRadius, rgb(0x2A0812), 3);
    Card card;
    card.root = parent.child("card", box);
    card.root->add<Image>(back);

    const Box inside = card.root->area().inset(back.border);
    const double titleHeight = std::clamp(std::round(box.h * 0.19), 42.0, 80.0);
    card.title = addTitle(*card.root, {inside.x, inside.y, inside.w, titleHeight}, cardRadius - back.border, cloud);
    const Box below{inside.x, inside.y + titleHeight, inside.w, inside.h - titleHeight};
    addCells(card, below.inset(std::clamp(std::round(box.h / 48), 5.0, 9.0)), look);
    return card;
}

}  // namespace bingo::kit
