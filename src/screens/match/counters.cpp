// The count of balls, and the cloud layout's server counter.
#include "match/ball_counters.hpp"
#include "screens/match/pieces.hpp"

namespace bingo::match {

// Returns the counting state so that a layout can add movement of its own, as the bird's hops do.
AnimatorState& addBallCounter(Object& counter, const Box& box, const TextStyle& style) {
    Object& digits = addLabel(counter, box, "00", style).object();
    auto& house = counter.add<BirdHouse>();
    house.birdHouseObj = counter;
    house.birdHouseTextObj = digits;

    auto& timeline = counter.add<Animator>();
    // Off at first, so that the count does not play before it is wanted.
    timeline.enabled = false;
    // The number is replaced at 0.2 s, when the digits are at their smallest, which hides the
    // change.
    return timeline.state("counting")
        .tween(digits, Scale{1, 0.2}, 0s, 0.2s, ease::in)
        .at(0.2s, house, &BirdHouse::AtualizaONumeroDeBolas)
        .tween(digits, Scale{1}, 0.2s, 0.55s, ease::outBack);
}

void addServerCounter(const Set& set, const Box& box) {
    Object& pill = addImage(set.scene, box, kit::bar(kit::navy, kit::pill)).object();
    auto& counter = pill.add<CLOUD_ServerCounter>();
    counter.counterCloud = addLabel(pill, pill.area(), "SB", kit::nameText(26));
    // It starts by reading the current ball, so it waits until there is one.
    counter.enabled = false;

    // Turns the share of time gone into the time left: at 0 it gives countsFrom, at 0.5 half of
    // that, and at 1 zero.
    const auto lower = [&counter](double gone) { counter.downtimer = CLOUD_ServerCounter::countsFrom * (1 - gone); };
    auto& timeline = pill.add<Animator>();
    timeline.state("waiting").when([&journey = set.journey](const Animator&) { return journey.actualBall > 0; },
                                   "counting down");
    // The counter is enabled in the same state that drives it. The linear ease keeps the countdown
    // even, and it reaches zero after openingTime.
    timeline.state("counting down")
        .at(0s, [&counter] { counter.enabled = true; })
        .tween(lower, 0s, openingTime, ease::linear);
}

}  // namespace bingo::match
