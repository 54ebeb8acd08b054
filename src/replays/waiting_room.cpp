/*
 * Gives the waiting room's timelines small operations for sounds, confetti, coins and the change
 * to the match. The sounds share one audio component, reached through its Instance, which must be
 * set before a timeline plays one. Only the curtain acts by itself, at start.
 */
#include "replays/waiting_room.hpp"

#include "feed/match_feed.hpp"
#include "replays/routes.hpp"

namespace bingo {
namespace {

// Takes a pointer to member, so callers name a clip without touching the Instance; the clip is
// read from it at the moment of playing.
void playOnce(Clip SuperSorteio_Audio::*clip) {
    const SuperSorteio_Audio& audio = *SuperSorteio_Audio::Instance;
    audio.cameraSource->playOneShot(audio.*clip);
}

}  // namespace

void SuperSorteio_CortinaController::onStart() {
    cortina->setInteger(anim::NextAnim, anim::roomCurtainsOpen);
}

void SuperSorteio_AudioFunctions::PlayChestSound() {
    playOnce(&SuperSorteio_Audio::chestSound);
}

void SuperSorteio_ParticlesController::shootParticles_01() {
    playOnce(&SuperSorteio_Audio::popSound);
    confetti_01->play();
}

void SuperSorteio_ParticlesController::shootParticles_02() {
    confetti_02->play();
}

void SuperSorteio_ParticlesController::Whistle_02() {
    playOnce(&SuperSorteio_Audio::popSound2);
}

void SuperSorteio_ChooseScene::SuperSorteio_StopCoins() {
    LoadingData::Instance->superSorteio_Coins->stop();
}

void SuperSorteio_ChooseScene::SuperSorteio_LoadMatch() {
    follow(stage(), waitingRoomToMatch);
}

}  // namespace bingo
