// The super draw as a lobby sees it: noticing one, and the way into its waiting room.
#pragma once

#include <string>

#include "feed/anim.hpp"
#include "stage/object.hpp"

namespace bingo {

namespace anim {
inline constexpr int bannerFalls = 1;
}  // namespace anim

// Shows the two banners once the next match is known to be a super draw. An announcement is never withdrawn.
class DetectSuperSorteio : public Component {
public:
    enum Announcement : int { nothingDetected = 0, announced = 1, switchedOver = 2 };

    static inline Ref<DetectSuperSorteio> Instance;

    void onFrame(double frameTime) override;

    // The type of the next match, from the lobby document.
    std::string partida_Definida_Como;
    // The countdown sets `switchedOver` in its last seconds, with or without a super draw.
    Announcement oneTimeCheck = nothingDetected;
    int hasSuper = 0;
    Ref<Object> super_Sorteio_Text;
    // It carries an Animator, whose fall leads to the waiting room.
    Ref<Object> super_Sorteio_TextPortrait;
};

class SuperSorteio_WaitRoom : public Component {
public:
    // The last event of the portrait banner's timeline.
    void SuperSorteio_WaitingRoom();
};

}  // namespace bingo
