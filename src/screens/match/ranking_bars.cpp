// The bars of the ranking, each with the numbers that its card still lacks.
#include "match/missing_numbers.hpp"
#include "screens/match/pieces.hpp"

namespace bingo::match {
namespace {

// A row's label and its five numbers.
constexpr int slotsPerBar = 1 + cardColumns;

// What changes in a slot with its content. Both looks are made once for a bar and copied into its
// slots.
struct SlotLook {
    Sprite plate;
    Vec2 size;
    TextStyle text;
};

// A slot looks one way with a number in it and another with a row's label; empty, it shows nothing.
Label& addSlot(Object& bar, Vec2 centre, const SlotLook& number, const SlotLook& rowLabel) {
    Object& slot = bar.child("slot", Box::around(centre, number.size));
    auto& plate = slot.add<Image>();
    auto& label = slot.child("text").add<Label>("", number.text);
    // Whoever fills the slot just sets the text, and the look follows. The two looks are captured
    // by copy, because the caller's are locals.
    kit::followChanges(slot, label.text, [&slot, &plate, &label, number, rowLabel](const std::string& text) {
        const SlotLook& look = isRowLabel(text) ? rowLabel : number;
        // An empty text isn't blank by its look but by having no plate, so whatever lies behind
        // the slot shows through.
        plate.sprite = text.empty() ? Sprite() : look.plate;
        slot.size = look.size;
        label.style = look.text;
        label.color = look.text.color;
    });
    return label;
}

// Counts a text of nothing but spaces as blank, as well as an empty one.
bool isBlank(const Label& label) {
    return label.text.find_first_not_of(' ') == std::string::npos;
}

// The bar shows while a card holds its place, and a new card's name slides in. A card may lack its id or its venue.
void followCard(const Set& set, Object& bar, Object& name, const Label& id, const Label& venue) {
    // Resetting this timeline plays the slide from its beginning again, so a further change in
    // mid-slide simply restarts it.
    auto& slide = name.add<Animator>();
    slide.state("sliding")
        .tween(name, Move{{26, 0}, {}}, 0s, 0.35s, ease::out)
        .tween(name, Fade{0.2, 1}, 0s, 0.35s, ease::out);
    const bool moves = set.detail == kit::Detail::full;
    // One reaction serves both labels, so the bar hides only when both are blank. At reduced
    // detail it still shows and hides, but nothing slides.
    const auto dress = [&bar, &slide, &id, &venue, moves](const std::string& /*text*/) {
        bar.alpha = isBlank(id) && isBlank(venue) ? 0 : 1;
        if (moves) slide.reset();
    };
    kit::followChanges(bar, id.text, dress);
    kit::followChanges(bar, venue.text, dress);
}

void dressClassicBar(const Set& set, Object& bar, std::size_t place) {
    constexpr double slotPitch = 55;
    const bool leading = place < UpdateBarRankings::leadingCards;
    const Box area = bar.area();
    bar.add<Image>(Plate{.radius = 14,
                         .fill = leading ? Gradient{rgb(0xB41C2C), rgb(0x7A0C1C)} : kit::fill::wineBar,
                         .border = 1.5,
                         .edge = leading ? rgb(0xF0BE48) : rgb(0x7A2A3A)});

    // The six slots take 6 * 55 = 330. The name ends 338 from the right edge, and the first slot
    // begins at 30.5 + 275 + 25.5 = 331, which leaves 7 between them.
    Object& name = bar.child("name", {12, 0, area.w - slotsPerBar * slotPitch - 20, area.h});
    auto& text = name.add<Label>("", kit::nameText(27, white, Align::left));
    // The id is written once more in gold, exactly over the start of the text.
    auto& id = name.add<Label>("", kit::nameText(27, kit::gold, Align::left));
    // Takes what stands before the first space: "123 Bar" gives "123". Without a space `find`
    // returns npos, and the whole text is written in gold.
    kit::followChanges(name, text.text, [&id](const std::string& both) { id.text = both.substr(0, both.find(' ')); });
    set.ranking.barRank[place] = text;
    // The full text stands in for the venue here, as this layout writes id and venue into one
    // label.
    followCard(set, bar, name, id, text);

    const SlotLook number{Plate{.radius = kit::pill,
                                .fill = leading ? kit::fill::goldFace : Gradient{white, kit::cream, rgb(0xE6CE9C)},
                                .shadow = {black.withAlpha(0.4), 1, 2}},
                          {51, 51},
                          kit::captionText(30, kit::ink)};
    const SlotLook rowLabel{kit::tierPanel(rgb(0x1E050C), 10), {51, 43}, kit::captionText(26, kit::gold)};
    const Sprite socket = kit::bar({rgb(0x14030A).withAlpha(0.6), rgb(0x14030A).withAlpha(0.25)}, kit::pill);
    for (int slot = 0; slot < slotsPerBar; ++slot) {
        // Counted from the right edge: the last slot is centred 30.5 from it and each one before
        // it 55 further left.
        const Vec2 centre{area.w - 30.5 - (slotsPerBar - 1 - slot) * slotPitch, area.h / 2};
        // Added before the slot, so it lies beneath and shows as an empty hole when the slot has
        // no plate.
        addImage(bar, Box::around(centre, {43, 43}), socket);
        // The order of adding sets the order of the list, so its first entry is the leftmost slot.
        set.ranking.bar_MissingNumbers[place].emplace_back(addSlot(bar, centre, number, rowLabel));
    }
}

void dressCloudBar(const Set& set, Object& bar, std::size_t place) {
    constexpr double slotPitch = 50;
    constexpr double idWidth = 104;
    const bool leading = place < UpdateBarRankings::leadingCards;
    const Box area = bar.area();
    bar.add<Image>(kit::bar(leading ? kit::fill::lightBar : kit::fill::blueBar));
    // 6 * 50 + 2 = 302 wide and starting 304 from the right edge, so 2 of the bar stay visible
    // beside it.
    const Box well{area.w - slotsPerBar * slotPitch - 4, 2, slotsPerBar * slotPitch + 2, area.h - 4};
    addImage(bar, well, kit::bar(rgb(0x0D2E6A), 10));

    // Starts at 6 and is 10 narrower than the well's left edge, so it ends 4 short of it.
    Object& name = bar.child("name", {6, 0, well.x - 10, area.h});
    Label& id =
        addLabel(name, {0, 0, idWidth, area.h}, "", kit::captionText(27, leading ? kit::royalBlue : kit::paleBlue));
    set.ranking.barRank_ID[place] = id;
    set.ranking.barRank[place] = addLabel(name, {idWidth + 6, 0, name.area().w - idWidth - 6, area.h}, "",
                                          kit::nameText(25, leading ? kit::navy : white, Align::left));
    // Reads back the label stored just above, so it can't be moved before that.
    followCard(set, bar, name, id, *set.ranking.barRank[place]);

    const Vec2 size{slotPitch - 2, well.h - 4};
    const SlotLook number{kit::bar(leading ? kit::fill::sunshine : white, 8), size, kit::captionText(29, kit::navy)};
    const SlotLook rowLabel{kit::bar(rgb(0x1668D8), 8), size, kit::captionText(25, white)};
    for (int slot = 0; slot < slotsPerBar; ++slot) {
        // The first slot is centred 26 into the well and is 48 wide, so it starts at 2. The last
        // one ends at 300 of 302, which leaves the same margin.
        const Vec2 centre{well.x + 1 + (slot + 0.5) * slotPitch, area.h / 2};
        set.ranking.bar_MissingNumbers[place].emplace_back(addSlot(bar, centre, number, rowLabel));
    }
}

}  // namespace

void addRankingBars(const Set& set, const Box& box) {
    const bool cloud = set.screen.cloud;
    const std::size_t count = cloud ? UpdateBarRankings::cloudBars : UpdateBarRankings::classicBars;
    const double gap = cloud ? 4 : 5;
    const double margin = cloud ? 8 : 12;
    Object& panel = set.scene.child("ranking", box);
    Object& plate = addImage(panel, panel.area(), kit::panel(kit::lookOf(set.screen))).object();

    // Rounded down to whole units so that all bars are equally high. With ten bars, a gap of 5 and
    // a margin of 12 in a box 600 high, (600 - 24 + 5) / 10 = 58.1 becomes 58, and a bar is 53
    // high.
    const double pitch = std::floor((box.h - 2 * margin + gap) / static_cast<double>(count));
    // Shares out what the rounding left over. In the same example the bars take 575, and half of
    // the remaining 25, rounded, puts the first at 13.
    double top = std::round((box.h - pitch * static_cast<double>(count) + gap) / 2);
    for (std::size_t place = 0; place < count; ++place) {
        Object& bar = panel.child("bar", {margin, top, box.w - 2 * margin, pitch - gap});
        (cloud ? dressCloudBar : dressClassicBar)(set, bar, place);
        top += pitch;

        // In a match of few cards the panel ends under the last of them.
        const Box filled{0, 0, box.w, box.h - pitch * static_cast<double>(count - 1 - place)};
        // A change at place 0 sets the plate to the height for one bar, even if it was larger.
        // Bars further down can only enlarge it, and only while they show. With ten bars of pitch
        // 58 in a height of 600, that is 78 for the first and 252 for the fourth.
        kit::followChanges(bar, bar.alpha, [&plate, filled, place](double shown) {
            if (place == 0 || (shown > 0 && filled.h > plate.size.y)) plate.place(filled);
        });
    }
}

}  // namespace bingo::match
