/*
 * Runs the panel's cycle on two clocks. TimeToEnd_DonationScreen_Actual counts the donations down;
 * then Main_Loop_Counter_Actual counts up through the winners, the second banner and the featured
 * matches, each phase ending at its mark. leaveWinners picks what follows the winners, and the
 * Showing flags keep that phase running from frame to frame. Each round ends in
 * restartWithDonations or restartWithWinners, which rewind the main clock and the flags.
 */
#include "lobby/central_panel.hpp"

#include "lobby/background.hpp"
#include "lobby/charity_pictures.hpp"
#include "lobby/featured_matches.hpp"
#include "lobby/winners.hpp"

namespace bingo {
namespace {

constexpr double laterDonationTime = 15;
constexpr int featuredEnd = 65;
constexpr int featuredEndAfterBanner = 80;

BackgroundSprite_Controller& background() {
    return *BackgroundSprite_Controller::Instance;
}

PartidasDestaque_Controller& featured() {
    return *PartidasDestaque_Controller::Instance;
}

}  // namespace

void CentralTables_Controller::onFrame(double frameTime) {
    // Asks again on each frame until the sprite itself is the green one, but only while the
    // winners are on.
    if (!Show_Winners_End && background().Background_Object->sprite != background().Background_Green) {
        background().ChangeBackground_Green();
    }
    runDonations(frameTime);
    // False during the donations, which keeps the main clock still.
    if (!start_Main_Table_Loop) return;
    if (Main_Loop_Counter_Actual < Time_Show_Winners) {
        Main_Loop_Counter_Actual += frameTime;
        return;
    }
    // closeWinners sets the flag, so the choice is made once a round; the branches that restart
    // instead have rewound the clock.
    if (!Show_Winners_End) leaveWinners();
    if (Showing_SecondBanner) runSecondBanner(frameTime);
    if (Showing_Destaques) runFeatured(frameTime);
}

bool CentralTables_Controller::hasFirstPicture() const {
    return ChangeONGScreen::Instance->hasImage && !ONG_Destroyed;
}

bool CentralTables_Controller::hasSecondPicture() const {
    return ChangeONGScreen::Instance->hasImage2 && !ONG_Destroyed;
}

void CentralTables_Controller::runDonations(double frameTime) {
    if (TimeToEnd_DonationScreen_Actual > 0) {
        // The donations last until the curtains are open, plus the time set.
        if (startDecreasingCentralTabs) TimeToEnd_DonationScreen_Actual -= frameTime;
        return;
    }
    // Lets the closing below run once; restartWithDonations clears the flag for the next time.
    if (Donation_Screen_EndFlag) return;
    Donation_Screen->setInteger(anim::NextAnim, anim::panelCloses);
    Donation_Screen_EndFlag = true;
    Winners_Screen->setInteger(anim::NextAnim, anim::panelOpens);
    HistoryFlux::Instance->enabled = true;
    MainBG_Animation->enabled = true;
    start_Main_Table_Loop = true;
    background().ChangeBackground_Green();
}

void CentralTables_Controller::leaveWinners() {
    if (hasSecondPicture()) {
        // The banner uses up part of the time, so the featured matches get the later mark. Without
        // a match the mark is 0, which the clock has already passed, so the featured phase ends in
        // the same frame as the banner.
        closeWinners(featured().hasMatch() ? featuredEndAfterBanner : 0);
        Donation_Screen->enabled = true;
        Donation_Screen->setInteger(anim::Alternative, anim::secondPicture);
        Showing_SecondBanner = true;
    } else if (featured().hasMatch()) {
        closeWinners(featuredEnd);
        openFeatured();
    } else if (hasFirstPicture()) {
        restartWithDonations();
    } else {
        restartWithWinners();
    }
}

void CentralTables_Controller::closeWinners(int featuredUntil) {
    Time_Show_Destaques = featuredUntil;
    Winners_Screen->setInteger(anim::NextAnim, anim::panelCloses);
    HistoryFlux::Instance->enabled = false;
    Show_Winners_End = true;
}

void CentralTables_Controller::runSecondBanner(double frameTime) {
    Main_Loop_Counter_Actual += frameTime;
    if (Main_Loop_Counter_Actual < Show_Second_Banner_Limit) return;
    Donation_Screen->setInteger(anim::NextAnim, anim::panelCloses);
    Showing_SecondBanner = false;
    openFeatured();
}

void CentralTables_Controller::openFeatured() {
    Highlights_Screen->setInteger(anim::NextAnim, anim::panelOpens);
    featured().colorBackground();
    Showing_Destaques = true;
}

void CentralTables_Controller::runFeatured(double frameTime) {
    if (Main_Loop_Counter_Actual >= Time_Show_Destaques) return endFeatured();
    Main_Loop_Counter_Actual += frameTime;
    Destaques_Update_Actual += frameTime;
    if (Destaques_Update_Actual < Destaques_Update_TimeToChange) return;
    featured().Main_Tabela_Destaques->setInteger(anim::NextAnim, anim::nextTable);
    Destaques_Update_Actual = 0;
}

void CentralTables_Controller::endFeatured() {
    featured().Main_Tabela_Destaques->setInteger(anim::NextAnim, anim::tablesEnd);
    if (hasFirstPicture()) return restartWithDonations();
    if (hasSecondPicture()) {
        Donation_Screen->reset();
        Donation_Screen->enabled = false;
    } else if (!ONG_Destroyed) {
        ONG_Root->remove();
        // Makes both picture tests false from now on, and keeps this branch from removing the root
        // twice.
        ONG_Destroyed = true;
        Donation_Screen->reset();
    }
    restartWithWinners();
}

void CentralTables_Controller::restartWithDonations() {
    rewind();
    // The main clock must wait until runDonations has closed the donation panel and sets this
    // again.
    start_Main_Table_Loop = false;
    TimeToEnd_DonationScreen_Actual = laterDonationTime;
    Donation_Screen->reset();
    Donation_Screen->enabled = true;
    Donation_Screen->setInteger(anim::Alternative, anim::firstPicture);
    Donation_Screen_EndFlag = false;
}

void CentralTables_Controller::restartWithWinners() {
    rewind();
    Winners_Screen->setInteger(anim::NextAnim, anim::panelOpens);
    Donation_Screen_EndFlag = true;
    background().ChangeBackground_Green();
}

// Leaves start_Main_Table_Loop alone: after the winners the loop goes straight on, and only the
// donations stop it.
void CentralTables_Controller::rewind() {
    Winners_Screen->reset();
    Show_Winners_End = Showing_Destaques = Showing_SecondBanner = false;
    Main_Loop_Counter_Actual = Destaques_Update_Actual = 0;
}

}  // namespace bingo
