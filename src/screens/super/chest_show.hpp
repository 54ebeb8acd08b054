// The waiting room's centrepiece: a chest that stirs while the room waits and bursts open when the match is there.
#pragma once

#include "replays/waiting_room.hpp"
#include "screens/kit/look.hpp"

namespace bingo::super {

struct ChestShow {
    Ref<Animator> animator;
    Ref<Particles> coins;
};

// The chest's lettered balls stay readable over the coins, which the feed raises to 5.
inline constexpr int lettersDrawOrder = 6;

// From the request to open until the last coin is on its way down.
inline constexpr Time chestShowLength = 5.4s;

// Also adds the room's sounds and confetti, which the chest's timeline sets off.
ChestShow addChestShow(Object& parent, SuperSorteio_ChooseScene& chooser, kit::Detail detail);

}  // namespace bingo::super
