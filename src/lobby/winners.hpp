// The winners of the last match: their lists by tier, the header over them and the clock that turns their lines.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "feed/anim.hpp"
#include "feed/match_records.hpp"
#include "stage/animator.hpp"

namespace bingo {

namespace anim {
inline constexpr int nextWinner = 1;
}  // namespace anim

// A card's cells, row by row.
template <class T>
using ForEachCell = std::array<T, cardCells>;

// One winning card as the lobby document gave it. A prize that it did not win reads "0,00".
struct WinnerSource {
    std::string dataPartida;
    std::string pdvBarName;
    std::string cartelaID;
    std::string premio_quadra;
    std::string premio_quina;
    std::string premio_cartela;
    ForEachCell<int> numbers{};
    ForEachCell<std::string> flags{};
};

// One winner of one tier.
struct WinnersData {
    std::string dataPartida;
    std::string barNamePDV;
    std::string cartelaID;
    std::string premioValue;
    ForEachCell<std::string> numbers{};
    // "1" is drawn.
    ForEachCell<std::string> flags{};
};

using quadraWinnersDataClass = WinnersData;
using quinaWinnersDataClass = WinnersData;
using cartelaWinnersDataClass = WinnersData;

// Where one tier's winners are shown, one at a time. A layout that lists them in a table leaves it empty.
struct WinnerLine {
    Ref<Label> winnerLineText;
    // Both animations are asked for the next winner.
    Ref<Animator> winnerLineAnim;
    Ref<Animator> cartelaAnimator;
    Ref<Label> barPDV_Card;
    Ref<Label> premioValue;
    ForEachCell<Ref<Label>> numbers;
    ForEachCell<Ref<Image>> flags;
    // The winner that is shown next.
    std::size_t actualInformation = 0;
};

// Works only while the central panel has it switched on.
class HistoryFlux : public Component {
public:
    enum Rebuild : int { notRequested = 0, requested = 1, rebuilt = 2 };

    static inline Ref<HistoryFlux> Instance;

    void onFrame(double frameTime) override;

    double refreshHistoryDataTotalTime = 0;
    double refreshHistoryDataActualTime = 0;

    Rebuild rearangePrizeLists = notRequested;
    // In the document's order.
    std::vector<WinnerSource> sources;
    std::vector<quadraWinnersDataClass> quadraWinnersData;
    std::vector<quinaWinnersDataClass> quinaWinnersData;
    std::vector<cartelaWinnersDataClass> cartelaWinnersData;
    WinnerLine quadra;
    WinnerLine quina;
    WinnerLine cartela;

    Ref<Label> history_ID;
    std::string sorteio_Word;

private:
    void rebuild();
    void turnLines();
};

// "Sorteio 57 - 15/03 - 20:30" of "57-15/03/21-20:30". Without a whole date and time, the id alone.
std::string historyHeader(std::string_view drawWord, std::string_view source);

}  // namespace bingo
