// The panels of the prizes, of which the one being played for is lit.
#include "screens/match/pieces.hpp"

namespace bingo::match {
namespace {

// What the watchdog takes for a screen without a match. Closed curtains hide it.
constexpr const char* unfilled = "---";
// The lit panel, the glow and the colours of the texts share this time, so that a table changes
// its look as one.
constexpr Time lightUpTime = 0.5s;

// A prize's panel, with a second look for while that prize is being played for.
struct Table {
    // Holds the plate, the glow, the lit look and the texts. Scaling it makes the whole table
    // swell at once.
    Object& root;
    Object& lit;
    Animator& timeline;
    // Kept so that write can add the colour change of each text to a state that addTable has
    // already set up.
    AnimatorState& lightingUp;

    // A text over both looks.
    Label& write(const Box& box, std::string text, TextStyle style, Color whenLit) const {
        // The style is a copy, so dropping the shadow here doesn't touch the caller's. It holds
        // for whatever style is passed in.
        style.shadow = 0;
        Label& label = addLabel(root, box, std::move(text), style);
        lightingUp.tween(label, Tint{whenLit}, 0s, lightUpTime);
        return label;
    }
};

// Lays the table's children in the order glow, plate, lit look. Texts are added afterwards through
// write, which puts them over both looks, so a lit plate must be in place before the first text or
// be added inside `lit`.
Table addTable(const Set& set, const Box& box, const Plate& plate) {
    Object& root = set.scene.child("table", box);
    const Sprite halo = kit::glowing(kit::bar(kit::gold, 20), set.screen.cloud ? rgb(0xFFF0A0) : kit::amber);
    // In the classic layout a negative inset makes the glow 4 larger on each side than the table.
    // It is added before the plate, so that just its rim shows.
    Object& glow = addImage(root, root.area().inset(set.screen.cloud ? 0 : -4), halo).object();
    root.child("plate").add<Image>(plate);
    Object& lit = root.child("lit");

    auto& timeline = root.add<Animator>();
    // Switched off to begin with, so that a table doesn't light up merely because it was built.
    // The two public functions start the KUADRA table themselves.
    timeline.enabled = false;
    AnimatorState& lightingUp = timeline.state("lighting up")
                                    .tween(lit, Fade{0, 1}, 0s, lightUpTime)
                                    .tween(glow, Fade{0, 1}, 0s, lightUpTime)
                                    .tween(root, Scale{1, 1.08}, 0s, 0.8s, ease::swell)
                                    .then("live");
    AnimatorState& live = timeline.state("live");
    // Only full detail makes the glow pulse between 1 and 0.35. Otherwise "live" has no steps, and
    // the table rests as "lighting up" left it.
    if (set.detail == kit::Detail::full) live.tween(glow, Fade{1, 0.35}, 0s, 2s, ease::swell).loop();
    return {root, lit, timeline, lightingUp};
}

// The references lead to the fields of the set's components, so assigning to `amount` or
// `timeline` fills in the component itself. An entry must not outlive the set's components.
struct TierWiring {
    const char* name;
    Ref<Label>& amount;
    Ref<Animator>& timeline;
};

// Lets both layouts build the three tiers with one loop. The order of the entries is the order on
// the screen, from the top in the classic layout and from the left in the cloud layout.
std::array<TierWiring, 3> tiersOf(const Set& set) {
    return {{{"KUADRA", set.tables.kuadraData, set.prizes.quadraTable},
             {"KINA", set.tables.kinaData, set.prizes.quinaTable},
             {"KENO", set.tables.kenoData, set.prizes.cartelaTable}}};
}

constexpr double columnLeft = 96;
constexpr double columnWidth = 336;

// The marquee goes into `lit`, so it fades in and out with the lit look. It reaches 8 beyond the
// table at the sides and 5 above and below, which covers the plain frame entirely.
Table addClassicTable(const Set& set, double top, double height, const Gradient& face, const Gradient& litFace) {
    const Table table = addTable(set, {columnLeft, top, columnWidth, height}, kit::goldFrame(20, face, 4));
    kit::addMarquee(table.lit, table.lit.area().inset(-8, -5), set.detail, {.radius = 26, .band = 16, .face = litFace});
    return table;
}

// Starts at 494, which is 12 below the last tier: that one begins at 142 + 2 * 117 = 376 and is
// 106 high, so it ends at 482.
void addClassicAccumulated(const Set& set) {
    const Table table = addClassicTable(set, 494, 128, kit::fill::acumulado, {rgb(0x6A2CBC), rgb(0x34106C)});
    table.write({20, 12, 296, 30}, "ACUMULADO", kit::captionText(26, kit::gold), kit::gold);
    set.tables.acumuladoValueData = table.write({20, 38, 296, 46}, unfilled, kit::amountText(44), white);
    table.write({20, 87, 182, 30}, "até a bola", kit::nameText(24, kit::cream, Align::right), kit::cream);
    set.tables.acumuladoBolasData =
        table.write({210, 84, 100, 32}, unfilled, kit::amountText(29, kit::gold, Align::left), kit::gold);
    set.prizes.acumuladoTable = table.timeline;
}

// A plain panel without a timeline, since the donation isn't a prize that is played for and has no
// lit look.
void addClassicDonation(const Set& set) {
    Object& panel =
        addImage(set.scene, {columnLeft, 632, columnWidth, 78}, kit::goldFrame(20, kit::fill::donation, 4)).object();
    for (const double x : {40.0, columnWidth - 40}) {
        addImage(panel, Box::around({x, 40}, {44, 44}), "icon/heart", rgb(0xFF5A62));
    }
    TextStyle style = kit::captionText(29, kit::cream);
    style.lineHeight = 1.08;
    // The hearts are 44 wide around 40, so they reach 62 from either edge. The inset of 64 keeps a
    // long text clear of them.
    set.tables.donationData = addLabel(panel, panel.area().inset(64, 0), unfilled, style);
}

Table addCloudTable(const Set& set, const Box& box, const Plate& litPlate) {
    const Table table = addTable(set, box, kit::cloudPanel(20));
    table.lit.add<Image>(litPlate);
    return table;
}

// Its width of 450 is that of two tiers and the gap between them, 220 + 10 + 220. The donation
// then starts at 912, exactly under the third tier.
void addCloudAccumulated(const Set& set) {
    const Plate litPlate{.radius = 20, .fill = kit::fill::deepBlue, .border = 3, .edge = kit::gold};
    const Table table = addCloudTable(set, {452, 250, 450, 106}, litPlate);
    // This table lights up in deep blue and not in yellow like the tiers, so its texts turn white
    // or gold where theirs turn navy.
    table.write({22, 12, 266, 36}, "ACUMULADO", kit::captionText(27, kit::paleBlue, Align::left), white);
    set.tables.acumuladoValueData =
        table.write({22, 46, 266, 52}, unfilled, kit::amountText(46, white, Align::left), kit::gold);
    addImage(table.root, {298, 9, 143, 88}, kit::bar(rgb(0x1657BE), 14));
    table.write({298, 14, 143, 32}, "até a bola", kit::nameText(24), white);
    set.tables.acumuladoBolasData = table.write({298, 46, 143, 48}, unfilled, kit::amountText(44), white);
    set.prizes.acumuladoTable = table.timeline;
}

void addCloudHeader(const Set& set) {
    Object& header = addImage(set.scene, {96, 54, 1036, 66}, kit::cloudPanel(kit::pill)).object();
    set.tables.sorteioData = addLabel(header, {26, 0, 468, 66}, unfilled, kit::captionText(31, white, Align::left));
    Object& caption = addImage(header, {503, 5, 528, 56}, kit::bar(kit::fill::sunshine, kit::pill)).object();
    // Starts empty and not with the unfilled mark, so the caption shows as a bare bar until the
    // prizes component writes to it.
    set.prizes.Cloud_SorteandoPara = addLabel(caption, caption.area().inset(20, 0), "", kit::amountText(32, kit::navy));
}

}  // namespace

void addClassicTables(const Set& set) {
    Object& plaque = addImage(set.scene, {columnLeft, 66, columnWidth, 64}, kit::plaque()).object();
    addLabel(plaque, {26, 0, 134, 64}, "SORTEIO", kit::captionText(28, kit::cream, Align::left));
    set.tables.sorteioData =
        addLabel(plaque, {162, 0, 150, 64}, unfilled, kit::amountText(44, kit::gold, Align::right));

    double top = 142;
    for (const TierWiring& tier : tiersOf(set)) {
        const Table table = addClassicTable(set, top, 106, kit::fill::wine, kit::fill::goldFace);
        table.write({20, 14, 296, 32}, tier.name, kit::captionText(28, kit::gold), rgb(0x6A0818));
        // `amount` is a reference into the set's tables, so this is what gives the component its
        // label, even though `tier` itself is const.
        tier.amount = table.write({20, 44, 296, 50}, unfilled, kit::amountText(48, kit::cream), kit::ink);
        tier.timeline = table.timeline;
        // A table is 106 high, which leaves a gap of 11.
        top += 117;
    }
    // The loop above stores this timeline, so it can't be started any earlier.
    startTable(*set.prizes.quadraTable);
    addClassicAccumulated(set);
    addClassicDonation(set);
}

void addCloudTables(const Set& set) {
    constexpr Box captionBox{10, 12, 200, 36};
    constexpr Box amountBox{8, 46, 204, 52};
    addCloudHeader(set);

    double left = 452;
    for (const TierWiring& tier : tiersOf(set)) {
        const Plate litPlate{.radius = 20, .fill = kit::fill::sunshine, .border = 2};
        const Table table = addCloudTable(set, {left, 134, 220, 106}, litPlate);
        table.write(captionBox, tier.name, kit::captionText(27, kit::paleBlue), kit::navy);
        tier.amount = table.write(amountBox, unfilled, kit::amountText(39), kit::navy);
        tier.timeline = table.timeline;
        left += 230;
    }
    // Has to follow the loop, which is where quadraTable is set.
    startTable(*set.prizes.quadraTable);
    addCloudAccumulated(set);

    Object& donation = addImage(set.scene, {912, 250, 220, 106}, kit::cloudPanel(20)).object();
    addLabel(donation, captionBox, "DOAÇÃO", kit::captionText(27, kit::paleBlue));
    set.tables.donationData = addLabel(donation, amountBox, unfilled, kit::captionText(39));
}

}  // namespace bingo::match
