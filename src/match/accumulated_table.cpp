/*
 * Each call settles whether the accumulated prize's table runs, first by the ball limit and then,
 * in the classic layout, by the leader's filled missing-number slots.
 */
#include "match/accumulated_table.hpp"

#include <algorithm>

#include "match/draw_state.hpp"
#include "match/match_audio.hpp"
#include "match/missing_numbers.hpp"
#include "match/prizes.hpp"
#include "match/rankings.hpp"

namespace bingo {

void AcumuladoTableFix::StoppingAcumuladoTable() {
    constexpr int closeToWinning = 2;
    const DetectandoPremios& prizes = *DetectandoPremios::Instance;
    Animator& table = *prizes.acumuladoTable;
    if (!prizes.withinAccumulatedLimit()) return stopTable(table);
    if (Cloud_Version) return startTable(table);

    const auto& slots = UpdateBarRankings::Instance->bar_MissingNumbers.front();
    const auto missing = std::ranges::count_if(slots, [](const Ref<Label>& slot) { return !slot->text.empty(); });
    // With acumulado at 40 and ball 37 drawn, three balls remain: three filled slots pass, four
    // stop the table.
    if (missing > prizes.acumulado - BallJourney::Instance->actualBall) return stopTable(table);
    if (missing <= closeToWinning && !isRowLabel(slots.at(0)->text)) {
        AudioFunctions::Instance->PlayOneShotAudio_HeartBeat();
    }
}

}  // namespace bingo
