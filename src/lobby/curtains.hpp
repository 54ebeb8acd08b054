// The lobby's curtains, and the small components that their timeline and the charity panel's call.
#pragma once

#include "feed/anim.hpp"
#include "stage/animator.hpp"
#include "stage/particles.hpp"

namespace bingo {

// The space key opens the curtains too.
class AbrirCortinas : public Component {
public:
    static inline Ref<AbrirCortinas> Instance;

    void onFrame(double frameTime) override;

    void AbrirCortinasLobby() { cortinas->setInteger(anim::NextAnim, anim::curtainsOpen); }
    void FecharCortinasLobby() { cortinas->setInteger(anim::NextAnim, anim::curtainsClose); }
    // Starts everything that has waited for the curtains to open.
    void Cortinas_LiberarElementosRestantes();

    Ref<Animator> cortinas;
    Ref<Animator> makeDonationsScreen;
    // The first is left off in the light lobby.
    Ref<Animator> nextGamesTab1;
    Ref<Animator> nextGamesTab2;
    Ref<Animator> nextGamesTab3;
};

class CortinasElementosSeguintes_Animator : public Component {
public:
    void Cortinas_LiberarElementosRestantesAnimator();
};

class CortinaParticle_Controller : public Component {
public:
    void StartFire() { fire->play(); }
    void StopFire() { fire->stop(); }

    Ref<Particles> fire;
};

// Keeps its object over its siblings for the first seconds of a screen.
class CortinasFix : public Component {
public:
    void onFrame(double frameTime) override;

    double time = 3;
};

class DestroyFadeScreen_Animator : public Component {
public:
    void DestroyFadeScreen() { object().remove(); }
};

class DestroyOngObj : public Component {
public:
    void DestroyingOngObj_Animator();

    Ref<Animator> ongObjToDestroy;
};

}  // namespace bingo
