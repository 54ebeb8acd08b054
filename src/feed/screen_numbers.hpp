// The fifteen screens by number, and the sets of them that the rules ask about.
#pragma once

namespace bingo {

// Names the screens and sorts them into sets, which the feed, the intake and the lobby code use
// instead of comparing numbers. The tests take a plain int, so a number outside the list is
// accepted and belongs to no set. A light screen lies at no fixed distance from its plain twin: 1
// pairs with 3, but 5 with 6. That is why isLight names its members one by one, and a new light
// screen must be added there too.
enum Scene : int {
    Scene_Start = 0,
    Scene_Lobby = 1,
    Scene_Partida = 2,
    Scene_LobbyLight = 3,
    Scene_PartidaLight = 4,
    Scene_Video = 5,
    Scene_VideoLight = 6,
    Scene_SuperSorteio_WaitRoom = 7,
    Scene_SuperSorteio_WaitRoomLight = 8,
    Scene_SuperSorteio_Partida = 9,
    Scene_SuperSorteio_PartidaLight = 10,
    Scene_Replay = 11,
    Scene_Replay_Partida = 12,
    Scene_ReplayLight = 13,
    Scene_Replay_PartidaLight = 14,
};

constexpr bool isLobby(int screen) {
    return screen == Scene_Lobby || screen == Scene_LobbyLight;
}

constexpr bool isVideo(int screen) {
    return screen == Scene_Video || screen == Scene_VideoLight;
}

constexpr bool isWaitingRoom(int screen) {
    return screen == Scene_SuperSorteio_WaitRoom || screen == Scene_SuperSorteio_WaitRoomLight;
}

constexpr bool isReplaySelection(int screen) {
    return screen == Scene_Replay || screen == Scene_ReplayLight;
}

constexpr bool isSuperMatch(int screen) {
    return screen == Scene_SuperSorteio_Partida || screen == Scene_SuperSorteio_PartidaLight;
}

constexpr bool isReplayMatch(int screen) {
    return screen == Scene_Replay_Partida || screen == Scene_Replay_PartidaLight;
}

// Built on the two narrower sets, so a screen added to either counts as a match here as well.
constexpr bool isMatch(int screen) {
    return screen == Scene_Partida || screen == Scene_PartidaLight || isSuperMatch(screen) || isReplayMatch(screen);
}

constexpr bool isLight(int screen) {
    return screen == Scene_LobbyLight || screen == Scene_PartidaLight || screen == Scene_VideoLight ||
           screen == Scene_SuperSorteio_WaitRoomLight || screen == Scene_SuperSorteio_PartidaLight ||
           screen == Scene_ReplayLight || screen == Scene_Replay_PartidaLight;
}

// The screens in which the match feed downloads and retries.
constexpr bool awaitsMatch(int screen) {
    return isLobby(screen) || isWaitingRoom(screen) || isReplaySelection(screen);
}

// Whatever isLight does not know gets the plain lobby: 10 gives 3, while 9 gives 1.
constexpr Scene lobbyOf(int screen) {
    return isLight(screen) ? Scene_LobbyLight : Scene_Lobby;
}

}  // namespace bingo
