// The board of the numbers 1 to 90.
#include "match/number_board.hpp"
#include "screens/match/pieces.hpp"

namespace bingo::match {
namespace {

constexpr int rows = JsonController::ballRanges;
// A whole-number division: the rows must divide the count of balls evenly, or the last numbers
// would fall below the grid.
constexpr int columns = ballCount / rows;
// This colour is also the signal for the current number, as the marker compares a label's colour
// with it. No other text colour on the board may equal it.
constexpr Color currentText = white;

struct BoardLook {
    double textSize;
    Color undrawnText;
    Color earlierText;
    Sprite undrawn;
    Sprite earlier;
};

BoardLook lookFor(bool cloud) {
    if (cloud) {
        return {33, kit::dustyBlue, kit::navy, kit::bar(rgb(0x04122F).withAlpha(0.5), 10),
                kit::bar({white, rgb(0xBFE4FF)}, 10)};
    }
    return {30, kit::dustyRose, kit::ink, kit::bar(rgb(0x14030A).withAlpha(0.5), 10),
            kit::bar(kit::fill::goldFace, 10)};
}

// A number's tile follows the colour of its text.
Label& addNumber(Object& board, const Box& box, int number, const BoardLook& look) {
    // The follower's first call finds the undrawn colour and changes nothing. Any later colour
    // gives the tile its drawn look, and going back to the undrawn colour would not take that
    // away. The look is captured by value because the caller's copy ends with addBoard.
    Object& cell = board.child("cell", box);
    auto& tile = cell.add<Image>(look.undrawn);
    const TextStyle style{.size = look.textSize - 1, .weight = Weight::semiBold, .color = look.undrawnText};
    Label& label = addLabel(cell, cell.area().inset(-4), std::to_string(number), style);
    kit::followChanges(cell, label.color, [&tile, &label, look](Color color) {
        if (color == look.undrawnText) return;
        tile.sprite = look.earlier;
        label.style.size = look.textSize;
        label.style.weight = Weight::extraBold;
    });
    return label;
}

// One red tile for the current number, which lands on each in turn. It lies over the other tiles and under the number.
void addMarker(Object& board, Vec2 size, const std::vector<Ref<Label>>& numbers) {
    const Plate plate{.radius = 12, .fill = kit::fill::currentBall, .border = 3, .shadow = {rgb(0xFF7A50), 12, 0}};
    Object& marker = board.child("marker", Box::around({}, size));
    marker.add<Image>(plate);
    // Hidden until a first number becomes current.
    marker.active = false;
    auto& landing = marker.add<Animator>();
    landing.state("landing").tween(marker, Scale{2.2, 1}, 0s, 0.45s, ease::outBack);

    // Starts at 1 because entry 0 is an empty reference, and following it would fail.
    for (std::size_t number = 1; number < numbers.size(); ++number) {
        Object& cell = *numbers[number]->object().parent();
        kit::followChanges(cell, numbers[number]->color, [&marker, &landing, &cell](Color color) {
            // Runs for the number that gains the colour and for the one that loses it: the first
            // hides its own tile under the marker, the second gets its tile back.
            cell.get<Image>()->enabled = color != currentText;
            if (color != currentText) return;
            marker.active = true;
            marker.position = cell.position;
            // The order matters: the marker rises over all the tiles, then the cell rises over the
            // marker, so that its number stays readable.
            marker.bringToFront();
            cell.bringToFront();
            landing.reset();
        });
    }
}

}  // namespace

void addBoard(const Set& set, const Box& box) {
    constexpr double stripe = 12;
    const BoardLook look = lookFor(set.screen.cloud);
    Object& board = set.scene.child("board", box);
    board.add<Image>(kit::panel(kit::lookOf(set.screen)));

    // Whole units keep all the gaps equally wide.
    const Vec2 pitch{std::floor((box.w - 20 - stripe) / columns), std::floor((box.h - 18) / rows)};
    // The grid is moved right by half the stripe, which leaves room for the coloured stripes at
    // its left.
    const Box grid = Box::around(board.area().centre() + Vec2{stripe / 2, 0}, pitch * Vec2{columns, rows});
    // Centring can leave a half unit, which would blur the edges of every tile, so the corner is
    // rounded.
    const Vec2 corner{std::round(grid.x), std::round(grid.y)};
    double top = corner.y;
    for (const Color color : kit::ballColors) {
        addImage(board, {corner.x - stripe, top + 6, 7, pitch.y - 12}, kit::bar(color, kit::pill));
        top += pitch.y;
    }

    auto& marks = board.add<MarcandoNumerosJogados>();
    marks.marcadoAtual = currentText;
    marks.marcadoAnterior = look.earlierText;
    // An empty entry in front, so that number n is found at index n.
    marks.tabelaDeNumeros.emplace_back();
    for (int index = 0; index < ballCount; ++index) {
        // The remainder gives the column and the quotient the row: index 0 is number 1 in the
        // corner, and index `columns` begins the second row.
        const Vec2 at = corner + pitch * Vec2{index % columns, index / columns};
        const Box tile = Box{at.x, at.y, pitch.x, pitch.y}.inset(2);
        marks.tabelaDeNumeros.emplace_back(addNumber(board, tile, index + 1, look));
    }
    // Must follow the loop, as it hangs a follower on each finished number. A tile is 4 smaller
    // than the pitch and the marker 2 larger, so it reaches 3 past the tile on every side.
    addMarker(board, pitch + Vec2{2, 2}, marks.tabelaDeNumeros);
}

}  // namespace bingo::match
