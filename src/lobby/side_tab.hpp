// The side tab: it owns the list of next matches and shows them one at a time.
#pragma once

#include <array>
#include <string>

#include "feed/anim.hpp"
#include "stage/animator.hpp"

namespace bingo {

namespace anim {
inline constexpr int nextRow = 1;
}  // namespace anim

// One next match, as texts ready to show. A row that no match has filled has an empty date.
struct ProximasPartidas_List {
    std::string data;
    std::string hora;
    std::string kuadra;
    std::string kina;
    std::string keno;
    std::string donation;
    std::string id;
};

class LateralTab_DataManipulation : public Component {
public:
    static constexpr std::size_t rows = 5;
    enum Phase : int { nothingShown = 0, firstShowRequested = 1, rowsOnShow = 2, countdownTaken = 3 };

    static inline Ref<LateralTab_DataManipulation> Instance;

    void onFrame(double frameTime) override;

    // Shortens the dates and times, and ends the cycle at the first empty row.
    void FormattingAllData();
    // Shows the row at listPosition and moves on.
    void ChangeLateralTabData();
    void AdjustingDonationFontSize();

    Phase startShowing = nothingShown;
    double TimeTo_ChangeValues = 0;
    double Timer_ChangeValues = 0;
    std::size_t listPosition = 0;
    std::size_t listPosition_Limit = 0;
    // Row 0 is the very next match.
    std::array<ProximasPartidas_List, rows> listaProximasPartidas;

    Ref<Image> lateralTabOn;
    Ref<Image> lateralTabOff;
    std::array<Sprite, rows> lateralTabOn_Stages;
    std::array<Sprite, rows> lateralTabOff_Stages;
    // Plays the change to the next row.
    Ref<Animator> Texts_Object;
    Ref<Label> TXT_Data;
    Ref<Label> TXT_Hora;
    Ref<Label> TXT_Kuadra;
    Ref<Label> TXT_Kina;
    Ref<Label> TXT_Keno;
    Ref<Label> TXT_Donation;
};

// The timeline events of the tab's text group.
class LateralTab_Animator : public Component {
public:
    void UpdateLateralTabInfo() { LateralTab_DataManipulation::Instance->ChangeLateralTabData(); }
    void UpdateDonationFont() { LateralTab_DataManipulation::Instance->AdjustingDonationFontSize(); }
};

}  // namespace bingo
