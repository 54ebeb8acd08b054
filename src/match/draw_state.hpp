// The state of the draw: which balls it has, how far it has got, and the chute that they roll into.
#pragma once

#include <array>
#include <vector>

#include "stage/widgets.hpp"

namespace bingo {

class ReadingAllBalls : public Component {
public:
    static inline Ref<ReadingAllBalls> Instance;

    // The number of each of the 90 draw steps; 0 where a step has no ball.
    std::vector<int> allBallsOfTheGame;
};

class BallJourney : public Component {
public:
    static inline Ref<BallJourney> Instance;
    static constexpr int chuteSlots = 6;

    // Where the cloud layout keeps a copy of the newest ball.
    struct FixedSlot {
        Ref<Image> image;
        Ref<Label> number;
    };

    void onFrame(double frameTime) override;

    // Fixed slots 1 to 5 for the first five balls, then the main slot.
    std::array<FixedSlot, chuteSlots> BallFix;
    bool Cloud_Version = false;
    // A fixed slot takes the ball's picture rather than its colour.
    bool Fire_Flag = false;

    // The ordinal of the newest ball; 0 before the first.
    int actualBall = 0;
    int totalBallsInGame = 0;
    // The next free slot of the chute.
    int filaDaCanaleta = 0;

    bool onFinalBall() const { return actualBall == totalBallsInGame; }
    // Writes the newest ball into its fixed slot.
    void fillFixedSlot(const Image& ball);

private:
    void shiftChute();
    void switchFixedSlots();
};

// The number on the ball of an ordinal, and on the newest ball. Both throw std::out_of_range where there is none.
int ballNumber(int ordinal);
int currentBallNumber();

}  // namespace bingo
