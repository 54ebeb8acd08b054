#include "screens/super/banners.hpp"

#include "replays/super_announcement.hpp"
#include "stage/animator.hpp"

namespace bingo {

void addSuperBanners(const Screen& lobby) {
    Object& landscape = lobby.root.child("super landscape", {660, 976, 600, 64});
    addLabel(landscape, landscape.area(), "SUPER SORTEIO", {.size = 48});
    landscape.active = false;

    Object& portrait = lobby.root.child("super portrait");
    portrait.active = false;
    auto& wayIn = portrait.add<SuperSorteio_WaitRoom>();
    auto& animator = portrait.add<Animator>();
    animator.state("hanging").when("NextAnim", 1, "taking over");
    animator.state("taking over").at(3.6s, wayIn, &SuperSorteio_WaitRoom::SuperSorteio_WaitingRoom);

    auto& detector = lobby.root.add<DetectSuperSorteio>();
    detector.super_Sorteio_Text = landscape;
    detector.super_Sorteio_TextPortrait = portrait;
}

}  // namespace bingo
