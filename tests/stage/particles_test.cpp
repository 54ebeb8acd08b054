/*
 * Follows one emitter from silence through its limit to its end by counting live particles.
 */
#include "stage/particles.hpp"

#include "support/journey.hpp"

namespace bingo {
namespace {

TEST(Particles, EmitAtTheirRateUpToTheirLimitAndDieOutWhenNoLongerLooping) {
    Journey show([](Object&) {});
    auto& effect = show.stage().root().add<Particles>(
        Emitter{.sprites = {"fx/coin"}, .burst = 10, .rate = 30, .looping = true, .most = 100, .lifetime = {5, 5}});
    show.advance(1);
    EXPECT_EQ(effect.count(), 0);

    effect.play();
    // The burst of 10 and 2 seconds at 30 give 70; none has reached its 5 seconds.
    show.advance(2);
    EXPECT_NEAR(effect.count(), 70, 1);
    // An hour in one frame must stop at the limit.
    show.frame(3600);
    EXPECT_EQ(effect.count(), 100);

    effect.emitter.looping = false;
    show.advance(6.5);
    EXPECT_FALSE(effect.emitting());
    EXPECT_EQ(effect.count(), 0);
}

}  // namespace
}  // namespace bingo
