// The cycle of the central panel: donations, winners, the second banner, featured matches, and round again.
#pragma once

#include "feed/anim.hpp"
#include "stage/animator.hpp"

namespace bingo {

namespace anim {
inline constexpr int panelOpens = 1;
inline constexpr int panelCloses = 2;
}  // namespace anim

class CentralTables_Controller : public Component {
public:
    static inline Ref<CentralTables_Controller> Instance;

    void onFrame(double frameTime) override;

    // Set once the curtains are open.
    bool startDecreasingCentralTabs = false;
    // Holds the charity pictures; removed after a round without any.
    Ref<Object> ONG_Root;
    Ref<Animator> MainBG_Animation;
    Ref<Animator> Donation_Screen;
    Ref<Animator> Winners_Screen;
    Ref<Animator> Highlights_Screen;

    bool Donation_Screen_EndFlag = false;
    double TimeToEnd_DonationScreen_Actual = 0;
    bool start_Main_Table_Loop = false;
    // Seconds since the winners came in. The next three are the marks on it at which the phases end.
    double Main_Loop_Counter_Actual = 0;
    int Time_Show_Winners = 0;
    int Show_Second_Banner_Limit = 0;
    int Time_Show_Destaques = 0;
    bool Show_Winners_End = false;
    bool Showing_Destaques = false;
    bool Showing_SecondBanner = false;
    bool ONG_Destroyed = false;
    double Destaques_Update_Actual = 0;
    int Destaques_Update_TimeToChange = 0;

private:
    // A picture that is announced after its panel has gone cannot be shown.
    bool hasFirstPicture() const;
    bool hasSecondPicture() const;

    void runDonations(double frameTime);
    void leaveWinners();
    void closeWinners(int featuredUntil);
    void runSecondBanner(double frameTime);
    void openFeatured();
    void runFeatured(double frameTime);
    void endFeatured();
    void restartWithDonations();
    void restartWithWinners();
    void rewind();
};

}  // namespace bingo
