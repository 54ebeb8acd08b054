// The look of the cloud layout's two tables.
#include "lobby/cloud_tables.hpp"

#include "screens/lobby/pieces.hpp"

namespace bingo::lobby {
namespace {

constexpr int winnerLines = 11;
constexpr double tallestLine = 190;
constexpr double lineGap = 8;
// The room for a long venue in a tall line.
constexpr double twoLines = 100;
// The tables are written again this often, so that they follow each document.
constexpr Time rewriteTime = 0.25s;

// A child that keeps its place across a line and takes the line's height, less a margin.
Object& addCell(Object& line, double left, double width, double margin = 0) {
    Object& cell = line.child("cell", {left, 0, width, 0});
    cell.anchors = {0, 0, 0, 1};
    cell.size.y = -2 * margin;
    return cell;
}

Object& addLine(Object& list) {
    Object& line = list.child("line", list.area());
    line.active = false;
    line.add<Image>();
    // The order of the three cells matters: arrangeLines finds the number, the venue and the
    // amount as children 0, 1 and 2.
    Object& id = addCell(line, 8, 170, 6);
    id.add<Image>(kit::bar(kit::fill::deepBlue, 12));
    id.add<Label>("", kit::captionText(40));
    TextStyle venue = kit::nameText(36, kit::navy, Align::left);
    venue.weight = Weight::extraBold;
    addCell(line, 196, 550).add<Label>("", venue);
    addCell(line, 752, 238).add<Label>("", kit::amountText(46, kit::navy, Align::right));
    return line;
}

// The lines share the height of the list, each in the colour of its tier.
void arrangeLines(const Cloud_WinnersLinesTable& table, Vec2 room) {
    const auto shown = std::ranges::count_if(table.Winner_Line, [](const Ref<Object>& line) { return line->active; });
    // The pitch is a division by this count.
    if (shown == 0) return;
    // The last line needs no gap after it, so one gap is added to the room. In a list 600 high, 3
    // lines get the limit of 190, 8 lines get 76 and 11 lines get 55.
    const double pitch = std::floor(std::min(tallestLine, (room.y + lineGap) / static_cast<double>(shown)));
    // A pitch of 55 gives letters of 32, and a pitch of 76 already reaches the limit of 40.
    const double size = std::clamp(std::round(pitch * 0.58), 30.0, 40.0);
    const bool roomy = pitch > tallestLine * 0.7;
    const std::size_t firstKina = table.linesByTier[0];
    const std::size_t firstKeno = firstKina + table.linesByTier[1];
    const Gradient kuadra{rgb(0xBFE4FF), rgb(0x96D0FA)};

    for (std::size_t index = 0; index < table.Winner_Line.size(); ++index) {
        Object& line = *table.Winner_Line[index];
        // Places go by index, hidden lines included, so the shown lines fill the room from the top
        // only if they come first in the table.
        line.place({0, pitch * static_cast<double>(index), room.x, pitch - (shown > 8 ? lineGap / 2 : lineGap)});
        const Gradient& face = index < firstKina   ? kuadra
                               : index < firstKeno ? kit::fill::lightBar
                                                   : kit::fill::sunshine;
        line.get<Image>()->sprite = kit::bar(face, 16);
        // Keeps the number's cell near 76 in a tall line: a line of 182 gets a margin of 53. Lower
        // lines keep a margin of 5.
        line.childAt(0).size.y = -2 * std::max(5.0, std::round((line.size.y - 76) / 2));
        line.childAt(0).get<Label>()->style.size = size;
        // The line's height cancels out, which leaves the cell 100 high for two lines of text;
        // otherwise it fills the line.
        line.childAt(1).size.y = roomy ? twoLines - line.size.y : 0;
        TextStyle& venue = line.childAt(1).get<Label>()->style;
        // With the minimum equal to the size the lettering has no range to shrink in, so a long
        // venue wraps or is cut instead.
        venue.size = venue.minSize = std::min(size, roomy ? 40.0 : 36.0);
        venue.fit = roomy ? Fit::wrap : Fit::ellipsis;
        line.childAt(2).get<Label>()->style.size = size + 6;
    }
}

// Returns the label of the amount, which starts empty, for the table to write to. The name has a
// fixed column, and the amount takes the rest up to 24 from the right edge.
Label& addPrizeRow(Object& panel, const Box& box, const Gradient& face, std::string name, double size, bool onLight) {
    Object& row = addImage(panel, box, kit::bar(face, 16)).object();
    const TextStyle caption =
        kit::captionText(std::round(size * 0.72), onLight ? kit::royalBlue : kit::paleBlue, Align::left);
    addLabel(row, {24, 0, 176, box.h}, std::move(name), caption);
    return addLabel(row, {214, 0, box.w - 238, box.h}, "",
                    kit::amountText(size, onLight ? kit::navy : white, Align::right));
}

}  // namespace

void addWinnersTable(Object& list) {
    auto& table = list.add<Cloud_WinnersLinesTable>();
    for (int line = 0; line < winnerLines; ++line) table.Winner_Line.emplace_back(addLine(list));
    // The order of the two calls matters: the table first activates its lines, then arrangeLines
    // counts the active ones. The room is measured once, here, so a later change to the list's
    // size is not followed.
    list.add<Animator>()
        .state("writing", rewriteTime)
        .at(0s, table, &Cloud_WinnersLinesTable::ActivateWinnersLines)
        .at(0s, [&table, room = list.extent()] { arrangeLines(table, room); })
        .loop();
}

void addNextMatchTable(const Lobby& lobby, Object& texts) {
    const Box box{96, 506, 660, 466};
    const kit::TitledPanel empty = kit::addTitledPanel(lobby.root, box, lobby.look, "EM BREVE", 86);
    addImage(*empty.root, {44, 160, 230, 230}, "lobby/calendar");
    addLabel(*empty.root, {296, 160, 330, 230}, "Novos\nsorteios\nem breve", kit::headingText(54, lobby.look));
    // The placeholder hangs on the lobby's root, as it must show while texts is inactive. The real
    // panel lies inside texts in the same box, so one takes the place of the other.
    kit::showWhile(*empty.root, [&texts] { return !texts.active; });

    const kit::TitledPanel panel = kit::addTitledPanel(texts, box, lobby.look, "", 86);
    Object& root = *panel.root;
    auto& table = root.add<Cloud_ProximaPartidaTable>();
    table.ProximoSorteio_ID = panel.title;
    table.Kuadra_Valor_Premio = addPrizeRow(root, {14, 101, 632, 80}, kit::fill::blueBar, "KUADRA", 50, false);
    table.Kina_Valor_Premio = addPrizeRow(root, {14, 189, 632, 80}, kit::fill::blueBar, "KINA", 50, false);
    table.Keno_Valor_Premio = addPrizeRow(root, {14, 277, 632, 100}, kit::fill::lightBar, "KENO", 64, true);
    table.Doacao_Info = addPrizeRow(root, {14, 385, 632, 68}, rgb(0x0F3272), "DOAÇÃO", 40, false);
    // Centred on the height of the donation row, and ending just before its amount, which begins
    // at x 228 of the panel.
    addImage(root, {184, 398, 42, 42}, "icon/heart");
    root.add<Animator>()
        .state("writing", rewriteTime)
        .at(0s, table, &Cloud_ProximaPartidaTable::Cloud_UpdateInformation_ProximaPartida)
        .loop();
}

}  // namespace bingo::lobby
