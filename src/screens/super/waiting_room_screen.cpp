/*
 * Layers the hall, the chest show, the glints and the curtains, then hands the feed the chest's
 * animator, the coins and the curtains' animator. From there the feed drives the room through
 * those references. One chooser serves both the chest show and the curtains, whose last timeline
 * calls it to load the match.
 */
#include "screens/super/waiting_room_screen.hpp"

#include "replays/waiting_room.hpp"
#include "screens/kit/kit.hpp"
#include "screens/overlay/overlay.hpp"
#include "screens/super/chest_show.hpp"
#include "screens/super/treasure.hpp"

namespace bingo {
namespace {

// The two heaps mirror each other about x = 960: 40 to 600 on the left, 1320 to 1880 on the right.
// The sign's box spans 380 to 1540, and its ribbon tails add 160 on either side.
void addHall(Object& root, kit::Detail detail) {
    addImage(root, wholeScreen, "super/hall");
    kit::addTheatre(root);
    addImage(root, {40, 764, 560, 280}, "super/heap");
    addImage(root, {1320, 764, 560, 280}, "super/heap").object().scale.x = -1;
    super::addSuperSign(root, {380, 66, 1160, 200}, detail);
}

// They look like those that the lobby has closed and the match screen will open, so neither change of screen shows.
Animator& addRoomCurtains(const Screen& screen, SuperSorteio_ChooseScene& chooser) {
    const kit::Curtains curtains = kit::addCurtains(screen.root, kit::lookOf(screen));
    // This comes to 7, above the coins at 5 and the letters at 6, so that the closing curtains
    // cover both.
    curtains.root->drawOrder = super::lettersDrawOrder + 1;
    auto& animator = curtains.root->add<Animator>();
    animator.state("closed").when(anim::NextAnim, anim::roomCurtainsOpen, "opening");
    kit::openCurtains(animator.state("opening"), curtains).whenDone(anim::NextAnim, anim::curtainsClose, "finale");
    // The curtains wait 5.4 s for the chest to finish before they close. The match is loaded one
    // curtain time later, when they are shut; an earlier call would cut the show short.
    kit::closeCurtains(animator.state("finale"), curtains, super::chestShowLength)
        .at(super::chestShowLength + kit::curtainTime, chooser, &SuperSorteio_ChooseScene::SuperSorteio_LoadMatch);
    screen.root.add<SuperSorteio_CortinaController>().cortina = animator;
    return animator;
}

}  // namespace

void buildWaitingRoom(const Screen& screen) {
    const kit::Detail detail = kit::detailOf(screen);
    auto& chooser = screen.root.add<SuperSorteio_ChooseScene>();
    addHall(screen.root, detail);
    const super::ChestShow chest = super::addChestShow(screen.root, chooser, detail);
    Emitter glints = kit::twinkles(detail);
    glints.rate *= 2;
    kit::addParticles(screen.root, {140, 780, 1640, 200}, glints).play();

    LoadingData& feed = addFeed(screen);
    feed.superSorteio_bau_Animator = chest.animator;
    feed.superSorteio_Coins = chest.coins;
    feed.superSorteio_Cortina = addRoomCurtains(screen, chooser);
    addErrorOverlay(screen.inClassicLook());
}

}  // namespace bingo
