/*
 * Handlers that a ball's timeline fires, working on the shared draw state and the prize window.
 * One event announces the number and refreshes the board and the rankings; another marks the final
 * ball, and that mark decides how the hold ends. The hold opens the prize window when the ball has
 * winners, then counts its own repeats until it releases the ball or closes the curtains.
 */
#include "match/ball_events.hpp"

#include "match/ball_spawner.hpp"
#include "match/color_cycle.hpp"
#include "match/draw_state.hpp"
#include "match/match_audio.hpp"
#include "match/number_board.hpp"
#include "match/particle_effects.hpp"
#include "match/prizes.hpp"
#include "match/rankings.hpp"

namespace bingo {

void AtualizandoNaBolinha::MarcandoNumeroJogado() {
    AudioFunctions::Instance->CallBall();
    MarcandoNumerosJogados::Instance->AtualizandoTabela();
    UpdateBarRankings::Instance->UpdateBarRankingsList();
    UpdateBarRankings::Instance->UpdateMissingNumbers();
}

void AtualizandoNaBolinha::DetectandoBolinhaFinal() {
    if (!BallJourney::Instance->onFinalBall()) return;
    object().get<Animator>()->setInteger(anim::NextAnim, anim::ballIsFinal);
    if (const DetectandoPremios& prizes = *DetectandoPremios::Instance; !prizes.Cloud_Version) {
        prizes.prizeFadeWindow->setInteger(anim::NextAnim, anim::fadeIn);
        prizes.prizeFadeWindow->setInteger(anim::FinalBall, 1);
    }
    finalBall = true;
}

// The seventh hold with the window up releases an ordinary ball. A final ball is not released, and
// the curtains close on the ninth. Testing with == makes each step fire once as the count climbs.
void AtualizandoNaBolinha::Bloqueio_Premiacao() {
    const DetectandoPremios& prizes = *DetectandoPremios::Instance;
    if (prizes.windowIsUp()) {
        ++liberandoBolinhaEm;
        if (liberandoBolinhaEm == holdsToCurtains) JsonController::Instance->closeCurtains();
        if (liberandoBolinhaEm == holdsToRelease && !finalBall) release();
        return;
    }
    object().get<Animator>()->setInteger(anim::NaoTemPrize, prizes.qtdPremiosNaRodada);
    RealizandoPremiacao();
    // The && chain raises idleHolds_ only for a final ball without prizes, so the third such hold
    // closes the curtains and later ones do not ask again.
    if (finalBall && prizes.qtdPremiosNaRodada < 1 && ++idleHolds_ == idleHoldsToCurtains) {
        JsonController::Instance->closeCurtains();
    }
}

void AtualizandoNaBolinha::RealizandoPremiacao() {
    DetectandoPremios& prizes = *DetectandoPremios::Instance;
    if (prizes.qtdPremiosNaRodada < 1) return;
    if (!prizes.Cloud_Version) prizes.prizeFadeWindow->setInteger(anim::NextAnim, anim::fadeIn);
    prizes.raiseWindow();
    prizes.prizewindow_Animator->setInteger(anim::QtdPremios, prizes.qtdPremiosNaRodada);
}

void AtualizandoNaBolinha::Desbloqueio_Premiacao() {
    object().get<Animator>()->setInteger(anim::NaoTemPrize, 0);
}

void AtualizandoNaBolinha::release() {
    DetectandoPremios& prizes = *DetectandoPremios::Instance;
    if (!prizes.Cloud_Version) prizes.prizeFadeWindow->setInteger(anim::NextAnim, anim::fadeOut);
    prizes.ResetPrizeWindow();
    // With NaoTemPrize back at 0 the ball's timeline can leave the hold.
    Desbloqueio_Premiacao();
    prizes.beginNextTier();
}

void AtualizandoNaBolinha::FinalBall_Particles() {
    ParticlesController::Instance->SpawnConfettis();
    // While enabled, ColorLerper writes the image's colour every frame and would overwrite
    // ballColor.
    object().get<ColorLerper>()->enabled = false;
    object().get<Image>()->color = ballColor;
}

void AtualizandoNaBolinha::FixBallClone() {
    BallJourney::Instance->fillFixedSlot(*object().get<Image>());
}

void AtualizandoNaBolinha::PlayOneShotAudio_BallAppear_InBall() {
    AudioFunctions::Instance->PlayOneShotAudio_BallAppears();
}

void AtualizandoNaBolinha::PlayOneShotAudio_BirdHouse_InBall() {
    AudioFunctions::Instance->PlayOneShotAudio_BirdHouse();
}

void AtualizandoNaBolinha::PlayOneShotAudio_FinalBallDrums() {
    AudioFunctions::Instance->PlayOneShotAudio_Drums();
}

void AtualizandoNaBolinha::PlayOneShotAudio_FinalBallSurprise() {
    AudioFunctions::Instance->PlayOneShotAudio_Surprise();
}

}  // namespace bingo
