// The super draw's waiting room: the operations that its timelines call, from the curtain to the match.
#pragma once

#include "feed/anim.hpp"
#include "stage/animator.hpp"
#include "stage/media.hpp"
#include "stage/particles.hpp"

namespace bingo {

namespace anim {
inline constexpr int roomCurtainsOpen = 5;
}  // namespace anim

// Opens the room's curtain as soon as the room starts.
class SuperSorteio_CortinaController : public Component {
public:
    static inline Ref<SuperSorteio_CortinaController> Instance;

    void onStart() override;

    Ref<Animator> cortina;
};

class SuperSorteio_Audio : public Component {
public:
    static inline Ref<SuperSorteio_Audio> Instance;

    Ref<AudioSource> cameraSource;
    Clip chestSound;
    Clip popSound;
    Clip popSound2;
};

class SuperSorteio_AudioFunctions : public Component {
public:
    void PlayChestSound();
};

class SuperSorteio_ParticlesController : public Component {
public:
    // With a pop.
    void shootParticles_01();
    void shootParticles_02();
    void Whistle_02();

    Ref<Particles> confetti_01;
    Ref<Particles> confetti_02;
};

class SuperSorteio_ChooseScene : public Component {
public:
    void SuperSorteio_StopCoins();
    void SuperSorteio_LoadMatch();
};

}  // namespace bingo
