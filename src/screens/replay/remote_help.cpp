/*
 * Builds a titled panel of four rows, each with a picture of a key on the left and two lines of
 * advice beside it. The rows share the panel's body equally, and both the texts and the pictures
 * take their height from keyAt, so they stay level when the box changes size. It always wears the
 * classic look.
 */
#include "screens/replay/remote_help.hpp"

#include <array>

#include "screens/kit/kit.hpp"

namespace bingo::replay {

Object& addRemoteHelp(Object& parent, const Box& box) {
    constexpr std::array<std::array<const char*, 2>, 4> advice{{{"Digite o número", "do sorteio"},
                                                                {"Mova a seleção", "pelo teclado"},
                                                                {"Aperte a tecla", "selecionada"},
                                                                {"Zero e ASSISTIR", "para voltar"}}};
    constexpr kit::Look look = kit::Look::classic;
    const kit::TitledPanel help = kit::addTitledPanel(parent, box, look, "CONTROLE REMOTO");
    Object& panel = *help.root;
    const double rowHeight = std::floor(help.body.h / advice.size());
    // The centre of a row's picture. Were a row 140 high, the centres would lie 70, 210, 350 and
    // 490 below the top of the body.
    const auto keyAt = [&](double row) { return Vec2{100, help.body.y + std::round(rowHeight * (row + 0.5))}; };

    for (std::size_t row = 0; row < advice.size(); ++row) {
        const double middle = keyAt(static_cast<double>(row)).y;
        // The first line ends at the middle of the row and the second begins there.
        const Box line{190, middle - 44, box.w - 210, 44};
        addLabel(panel, line, advice[row][0], kit::captionText(35, kit::gold, Align::left));
        addLabel(panel, {line.x, line.bottom(), line.w, line.h}, advice[row][1],
                 kit::bodyText(32, kit::cream, Align::left));
        if (row > 0) addImage(panel, {30, middle - rowHeight / 2, box.w - 60, 2}, Plate{}, kit::brass.withAlpha(0.4));
    }
    kit::addKey(panel, Box::around(keyAt(0), {124, 72}), "0-9", look);
    addImage(panel, Box::around(keyAt(1), {116, 116}), "replay/arrows");
    kit::addKey(panel, Box::around(keyAt(2), {104, 72}), "OK", look);
    kit::addKey(panel, Box::around(keyAt(3), {80, 72}), "0", look);
    return panel;
}

}  // namespace bingo::replay
