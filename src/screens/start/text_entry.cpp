/*
 * Builds an input field together with the on-screen keyboard that types into it, plus the line
 * that states the field's rule. The kind of keys picks a layout, which decides both the grid of
 * keys and the longest text. Each character of the layout becomes one button, registered with the
 * keyboard as an erase, OK or character key. The rule's animation is handed back as a function, so
 * the caller decides when a text counts as refused.
 */
#include "screens/start/text_entry.hpp"

#include <string_view>

#include "feed/anim.hpp"
#include "stage/on_screen_keyboard.hpp"

namespace bingo::start {
namespace {

// In the rows of keys, these two stand for the keys that type nothing.
constexpr char eraseKey = '<';
constexpr char okKey = '!';

// The first row sets the column width for the whole grid, so no other row may be longer. A shorter
// row must end in the OK key to fill its line.
struct Layout {
    std::array<std::string_view, 4> rows;
    std::size_t longestText;
};

// A label of a host name has 63 characters at most, and a 32-bit number 11.
constexpr Layout wordLayout{{"1234567890", "qwertyuiop", "asdfghjkl-", "zxcvbnm<!"}, 63};
constexpr Layout numberLayout{{"123", "456", "789", "<0!"}, 11};

void addKey(OnScreenKeyboard& keyboard, Object& sheet, const Box& box, char sign) {
    if (sign == eraseKey) {
        keyboard.addEraseKey(*kit::addButton(sheet, box, "", {}, {kit::ButtonColor::red, "icon/backspace"}).button);
    } else if (sign == okKey) {
        keyboard.addOkKey(*kit::addButton(sheet, box, "OK", {}, {kit::ButtonColor::yellow}).button);
    } else {
        const std::string character(1, sign);
        const kit::ButtonStyle style{.color = kit::ButtonColor::blue, .textSize = 48};
        keyboard.addCharacterKey(*kit::addButton(sheet, box, character, {}, style).button, character);
    }
}

void addKeyboard(const KeyboardPlace& place, InputField& field, const Layout& layout) {
    constexpr double gap = 16;
    constexpr double titleHeight = 110;
    Object& sheet = addCard(place.parent, place.box);
    auto& keyboard = place.parent.add<OnScreenKeyboard>(field, sheet);

    // Keys later lose half a gap on each side, so the grid starts half a gap early: 18 + 8 puts
    // the outer keys 26 from the card's edge, with 16 between neighbours.
    Box grid = sheet.area().inset(26 - gap / 2);
    if (!place.title.empty()) {
        addLabel(sheet, {grid.x, grid.y, grid.w, titleHeight}, place.title, kit::headingText(48, kit::Look::cloud));
        grid = {grid.x, grid.y + titleHeight, grid.w, grid.h - titleHeight};
    }
    const double width = grid.w / static_cast<double>(layout.rows.front().size());
    // A whole height keeps the tops of the rows on whole units as they add up.
    const double height = std::round(grid.h / static_cast<double>(layout.rows.size()));
    double top = grid.y;
    for (const std::string_view row : layout.rows) {
        double left = grid.x;
        for (const char sign : row) {
            // OK stretches to the grid's edge. In the word layout it is the ninth key of ten
            // columns and so gets two of them.
            const double right = sign == okKey ? grid.right() : left + width;
            addKey(keyboard, sheet, Box(std::round(left), top, std::round(right - left), height).inset(gap / 2), sign);
            // Carries on from the unrounded edge, so that rounding errors don't pile up along the
            // row.
            left = right;
        }
        top += height;
    }
}

}  // namespace

InputField& addField(Object& parent, const Box& box, Keys keys, const KeyboardPlace& keyboard) {
    constexpr double radius = 20;
    const Layout& layout = keys == Keys::word ? wordLayout : numberLayout;
    Object& well = parent.child("field", box);
    // Added before the white bar, which covers its middle and leaves a gold rim 7 units wide.
    Object& focus = addImage(well, well.area().inset(-7), kit::glowing(kit::bar(kit::gold, radius + 7))).object();
    focus.active = false;
    addImage(well, well.area(), kit::bar({rgb(0xC4DCF4), white, white, white}, radius));

    const TextStyle style = kit::captionText(std::round(box.h * 0.58), kit::navy);
    auto& field = well.add<InputField>(addLabel(well, well.area().inset(20, 0), "", style));
    field.focusMark = focus;
    field.limit = layout.longestText;
    addKeyboard(keyboard, field, layout);
    return field;
}

std::function<void()> addRule(Object& parent, const Box& box, std::string rule, double textSize) {
    constexpr int refused = 1;
    Label& line = addLabel(parent, box, std::move(rule), kit::bodyText(textSize, softWhite));
    auto& animator = line.object().add<Animator>();
    animator.state("calm");
    animator.state("refused")
        .tween(line.object(), Move{{0, 0}, {26, 0}}, 0s, 0.6s, ease::wobble<3>)
        .tween(line, Tint{kit::gold}, 0s, 0.1s)
        .tween(line, Tint{softWhite}, 2.2s, 2.5s);
    animator.on(anim::NextAnim, refused, "refused");
    // The reset comes before the trigger so that a second refusal can start the shake afresh while
    // the line is still gold.
    return [animator = Ref(animator)] {
        animator->reset();
        animator->setInteger(anim::NextAnim, refused);
    };
}

void addTypingHints(Object& parent) {
    using kit::Arrow;
    addHintBar(parent, {{{"0-9"}, "Digitar"},
                        {{Arrow::left, Arrow::up, Arrow::down, Arrow::right}, "Mover"},
                        {{"OK"}, "Apertar a tecla"}});
}

}  // namespace bingo::start
