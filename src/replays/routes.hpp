// The ways between the lobbies, the replay screens and the super-draw screens.
#pragma once

#include <array>

#include "feed/screen_numbers.hpp"

namespace bingo {

class Stage;

struct Passage {
    Scene from;
    Scene to;
};

// Once between full screens and once between their light twins.
using Route = std::array<Passage, 2>;

inline constexpr Route lobbyToReplaySelection{{{Scene_Lobby, Scene_Replay}, {Scene_LobbyLight, Scene_ReplayLight}}};
inline constexpr Route replaySelectionToLobby{{{Scene_Replay, Scene_Lobby}, {Scene_ReplayLight, Scene_LobbyLight}}};
inline constexpr Route replaySelectionToMatch{
    {{Scene_Replay, Scene_Replay_Partida}, {Scene_ReplayLight, Scene_Replay_PartidaLight}}};
inline constexpr Route lobbyToWaitingRoom{
    {{Scene_Lobby, Scene_SuperSorteio_WaitRoom}, {Scene_LobbyLight, Scene_SuperSorteio_WaitRoomLight}}};
inline constexpr Route waitingRoomToMatch{{{Scene_SuperSorteio_WaitRoom, Scene_SuperSorteio_Partida},
                                           {Scene_SuperSorteio_WaitRoomLight, Scene_SuperSorteio_PartidaLight}}};

// Opens the screen that the route leads to from the open one. Off the route it does nothing.
void follow(Stage& stage, const Route& route);

}  // namespace bingo
