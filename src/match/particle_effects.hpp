// The switches of the confetti and the coins, for timelines to throw.
#pragma once

#include "stage/particles.hpp"

namespace bingo {

class ParticlesController : public Component {
public:
    static inline Ref<ParticlesController> Instance;

    void SpawnConfettis() {
        if (!Cloud_Version) confettis->play();
    }

    bool Cloud_Version = false;
    Ref<Particles> confettis;
};

class CoinsParticleController : public Component {
public:
    void StartEmittingCoins() {
        if (ActivateParticles) coinParticles->play();
    }
    void StopEmittingCoins() { coinParticles->stop(); }

    Ref<Particles> coinParticles;
    bool ActivateParticles = false;
};

}  // namespace bingo
