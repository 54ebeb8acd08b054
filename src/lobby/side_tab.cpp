/*
 * Cycles through the list of next matches, one row at a time. When the timer runs out, onFrame
 * only starts the animation; the timeline events of LateralTab_Animator then call back to change
 * the texts, which also puts the animation to rest. The list has to be filled and formatted before
 * the first show is requested.
 */
#include "lobby/side_tab.hpp"

#include "lobby/schedule_text.hpp"

namespace bingo {

void LateralTab_DataManipulation::onFrame(double frameTime) {
    if (startShowing == nothingShown) return;
    if (startShowing == firstShowRequested) {
        ChangeLateralTabData();
        startShowing = rowsOnShow;
    }
    if (Timer_ChangeValues > 0) {
        Timer_ChangeValues -= frameTime;
        return;
    }
    // A single row has nothing to change to, so the animation stays at rest while the timer goes
    // on.
    if (listPosition_Limit > 1) Texts_Object->setInteger(anim::NextAnim, anim::nextRow);
    Timer_ChangeValues = TimeTo_ChangeValues;
}

// Can run again over rows that are already cut, as five characters stay as they are. If all the
// rows are filled, the limit is left unchanged.
void LateralTab_DataManipulation::FormattingAllData() {
    for (std::size_t index = 0; index < rows; ++index) {
        ProximasPartidas_List& row = listaProximasPartidas[index];
        if (row.data.empty()) {
            listPosition_Limit = index;
            return;
        }
        row.data = firstFive(row.data);
        row.hora = firstFive(row.hora);
    }
}

void LateralTab_DataManipulation::ChangeLateralTabData() {
    const ProximasPartidas_List& row = listaProximasPartidas.at(listPosition);
    TXT_Data->text = row.data;
    TXT_Hora->text = row.hora;
    TXT_Kuadra->text = row.kuadra;
    TXT_Kina->text = row.kina;
    TXT_Keno->text = row.keno;
    TXT_Donation->text = row.donation;
    Texts_Object->setInteger(anim::NextAnim, anim::atRest);
    lateralTabOn->sprite = lateralTabOn_Stages[listPosition];
    lateralTabOff->sprite = lateralTabOff_Stages[listPosition];
    // With a limit of 3 the positions go 0, 1, 2 and back to 0.
    if (++listPosition >= listPosition_Limit) listPosition = 0;
}

void LateralTab_DataManipulation::AdjustingDonationFontSize() {
    constexpr double smallerThanKeno = 10;
    TXT_Donation->style.size = TXT_Keno->style.size - smallerThanKeno;
}

}  // namespace bingo
