#include "screens/super/banners.hpp"

#include "replays/super_announcement.hpp"
#include "screens/kit/kit.hpp"
#include "screens/super/treasure.hpp"

namespace bingo {
namespace {

// Both layouts leave the middle of the footer and the side margins free.
constexpr Box signBox{690, 967, 540, 86};
constexpr Vec2 pennantSize{88, 600};
constexpr double pennantInset = 46;

// The waiting room must open well before the countdown, ten seconds on, could open the ordinary match.
constexpr Time handOver = 3.9s;

Object& addLandscapeBanner(const Screen& lobby) {
    Object& sign = super::addSuperSign(lobby.root, signBox, kit::detailOf(lobby));
    sign.add<Animator>().state("arriving").tween(sign, Scale{0.1, 1}, 0s, 0.6s, ease::outBack);
    return sign;
}

Object& addPennants(Object& parent) {
    Object& pennants = parent.child("pennants");
    for (const double x : {pennantInset, wholeScreen.w - pennantInset}) {
        addImage(pennants, Box::around({x, pennantSize.y / 2}, pennantSize), "super/pennant");
    }
    return pennants;
}

Object& addGreatBanner(Object& parent) {
    Object& banner = addImage(parent, {600, 70, 720, 920}, "super/banner").object();
    addLabel(banner, {90, 104, 540, 150}, "SUPER", kit::signText(156));
    addLabel(banner, {90, 256, 540, 120}, "SORTEIO", kit::prizeText(116));
    const super::Chest chest = super::addChest(banner, {360, 748}, 0.62);
    chest.lid->active = false;
    chest.openLid->active = true;
    chest.gold->active = true;
    return banner;
}

// Pennants in the margins while the lobby counts down; then a great banner, and curtains like those of the room.
Object& addPortraitBanner(const Screen& lobby) {
    Object& portrait = lobby.root.child("super portrait");
    Object& pennants = addPennants(portrait);
    Object& show = portrait.child("show");
    show.active = false;
    // It is opaque, so the lobby behind it costs nothing to draw.
    Object& shade = addImage(show, wholeScreen, kit::bar({rgb(0x180840), rgb(0x4A1690), rgb(0x180840)}, 0)).object();
    kit::addRays(shade, Box::around(wholeScreen.centre(), {1700, 1080}), rgb(0xFF9AD8).withAlpha(0.7));
    Object& banner = addGreatBanner(show);
    Particles& confetti = kit::addParticles(show, {760, 560, 400, 60}, kit::confettiBurst(kit::detailOf(lobby)));
    const kit::Curtains curtains = kit::addCurtains(show, kit::lookOf(lobby), kit::CurtainsAre::open);

    const Vec2 rolledUp{0, -pennantSize.y};
    auto& animator = portrait.add<Animator>();
    animator.state("hanging")
        .tween(pennants, Move{rolledUp, {}}, 0s, 0.9s, ease::out)
        .when(anim::NextAnim, anim::bannerFalls, "falling");
    AnimatorState& falling = animator.state("falling");
    falling.show(show)
        .tween(pennants, Move{rolledUp}, 0s, 0.4s, ease::in)
        .tween(shade, Fade{0, 1}, 0s, 0.4s)
        .tween(banner, Move{{0, -1000}, {}}, 0.1s, 0.8s, ease::outBack)
        .at(0.5s, confetti, &Particles::play)
        .at(handOver, portrait.add<SuperSorteio_WaitRoom>(), &SuperSorteio_WaitRoom::SuperSorteio_WaitingRoom);
    kit::closeCurtains(falling, curtains, handOver - 1s, 1s);
    return portrait;
}

}  // namespace

void addSuperBanners(const Screen& lobby) {
    auto& detector = lobby.root.add<DetectSuperSorteio>();
    detector.super_Sorteio_Text = addLandscapeBanner(lobby);
    detector.super_Sorteio_TextPortrait = addPortraitBanner(lobby);
    detector.super_Sorteio_Text->active = false;
    detector.super_Sorteio_TextPortrait->active = false;
}

}  // namespace bingo
