// The two displays that follow the draw by its ordinal: the ball counter and the server counter.
#pragma once

#include "stage/animator.hpp"

namespace bingo {

// How many balls have been drawn, in two digits.
class BirdHouse : public Component {
public:
    static inline Ref<BirdHouse> Instance;

    void onStart() override;
    void AtualizaONumeroDeBolas();

    Ref<Object> birdHouseObj;
    Ref<Animator> birdHouseAnim;
    Ref<Object> birdHouseTextObj;

private:
    Ref<Label> birdHouseTextData_;
};

class CallBirdHouse : public Component {
public:
    // Starts the ball counter's animation, or starts it again.
    void ChamaAnimacaoBirdHouse();
};

// Counts down with the last three seconds of `downtimer`, and follows the draw once that has run out.
class CLOUD_ServerCounter : public Component {
public:
    static inline Ref<CLOUD_ServerCounter> Instance;
    static constexpr double countsFrom = 3;

    void onStart() override;
    void onFrame(double frameTime) override;

    // A timeline lowers it.
    double downtimer = 0;
    Ref<Label> counterCloud;
    int canResetFlag = 0;
    int actualBallInGame = 0;

private:
    void showCurrentBall() const;
};

}  // namespace bingo
