// The small components that know which screen is open and choose the next one.
#pragma once

#include "feed/screen_numbers.hpp"
#include "stage/component.hpp"

namespace bingo {

// Holds the number of the open screen. Every screen has one, and it starts before anything else there.
class ResgateDeCenaAtual : public Component {
public:
    static inline Ref<ResgateDeCenaAtual> Instance;

    void onStart() override;
    void ResetTheScene();

    int actualScene = 0;
};

// For the lobbies, the match screens and the video screens.
class CarregandoScenePartida : public Component {
public:
    static inline Ref<CarregandoScenePartida> Instance;

    // The last event of a closing timeline: raises the flag in a lobby, and elsewhere opens the screen that follows.
    void Carregar_Partida();

    // The first of the three ready flags for entering a match.
    bool LOBBY_ONLY_Entrar_Na_Partida_1 = false;
};

class Scene_GoToLobby : public Component {
public:
    // Opens the lobby chosen on the settings form, if one was.
    void GoToSpecificLobby();
};

// The back control of the match screens 2 and 4.
class ChangeScene : public Component {
public:
    void onStart() override;
    void ChangeGameScene();

    int actualScene = 0;
};

}  // namespace bingo
