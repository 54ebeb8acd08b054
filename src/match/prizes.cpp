/*
 * Moves the match through its prize tiers and fills the window that announces each tier's winners.
 * prizeJourney selects the picture, amount, table and sound, and beginNextTier advances it, so
 * UpdatePrizeWindow has to run before that call or it would announce the next tier. Whether a full
 * card earns the accumulated prize is worked out anew from the current ball at each use.
 */
#include "match/prizes.hpp"

#include "match/draw_state.hpp"
#include "match/match_audio.hpp"
#include "match/rankings.hpp"
#include "stage/stage.hpp"

namespace bingo {

void DetectandoPremios::onStart() {
    prizeJourney = Tier::kuadra;
    announce("SORTEANDO PARA KUADRA!!");
}

void DetectandoPremios::onFrame(double /*frameTime*/) {
    if (stage().pressed(Key::p)) raiseWindow();
}

void DetectandoPremios::UpdatePrizeWindow() {
    AudioFunctions& audio = *AudioFunctions::Instance;
    if (prizeJourney == Tier::kuadra) {
        fillWindow(quadraWindow, premioDistribuido_Quadra);
        stopTable(*quadraTable);
        audio.PlayOneShotAudio_Prize_Quadra();
    } else if (prizeJourney == Tier::kina) {
        fillWindow(quinaWindow, premioDistribuido_Quina);
        stopTable(*quinaTable);
        audio.PlayOneShotAudio_Prize_Quina();
        // The next tier needs a full card, so the bars now list what the whole card misses instead
        // of its best row.
        UpdateBarRankings::Instance->procurandoCartelaCheia = UpdateBarRankings::Phase::wholeCard;
    } else if (prizeJourney == Tier::keno) {
        fillWindow(cartelaWindow, premioDistribuido_Cartela);
        stopTable(*cartelaTable);
        if (withinAccumulatedLimit()) {
            stopTable(*acumuladoTable);
            audio.PlayOneShotAudio_Prize_Acumulado();
        } else {
            audio.PlayOneShotAudio_Prize_Cartela();
        }
    }
}

void DetectandoPremios::raiseWindow() {
    prizewindow_Animator->setInteger(anim::NextAnim, anim::windowUp);
    prizeWindow->object().bringToFront();
}

bool DetectandoPremios::windowIsUp() const {
    // Reads back the parameter that raiseWindow sets, not what the screen shows.
    return prizewindow_Animator->integer(anim::NextAnim) == anim::windowUp;
}

void DetectandoPremios::beginNextTier() {
    // From keno this gives 4, which has no name but is valid for an enum based on int; no branch
    // here or in UpdatePrizeWindow matches it.
    prizeJourney = static_cast<Tier>(static_cast<int>(prizeJourney) + 1);
    if (prizeJourney == Tier::kina) {
        startTable(*quinaTable);
        announce("SORTEANDO PARA KINA!!");
    } else if (prizeJourney == Tier::keno) {
        startTable(*cartelaTable);
        announce("SORTEANDO PARA KENO!!");
        if (withinAccumulatedLimit()) startTable(*acumuladoTable);
    }
}

bool DetectandoPremios::withinAccumulatedLimit() const {
    // The limit counts as within: with acumulado at 40, ball 40 still qualifies and ball 41 does
    // not.
    return BallJourney::Instance->actualBall <= acumulado;
}

const std::string& DetectandoPremios::prizeTitle() const {
    if (prizeJourney == Tier::kuadra) return quadraPrizeTranslation;
    if (prizeJourney == Tier::kina) return quinaPrizeTranslation;
    return withinAccumulatedLimit() ? acumuladoPrizeTranslation : cartelaPrizeTranslation;
}

void DetectandoPremios::announce(const char* caption) const {
    if (Cloud_Version) Cloud_SorteandoPara->text = caption;
}

void DetectandoPremios::fillWindow(const Sprite& picture, const std::string& amount) const {
    if (Cloud_Version) {
        for (const Ref<Label>& label : premioDistribuido) label->text = amount;
        return;
    }
    prizeWindow->sprite = picture;
    prizeWindow_Text->text = prizeTitle();
    premioDistribuido.front()->text = currencyLocalization + amount;
}

void startTable(Animator& table) {
    table.enabled = true;
}

void stopTable(Animator& table) {
    table.reset();
    table.enabled = false;
}

}  // namespace bingo
