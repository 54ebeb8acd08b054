// The ball that each step of the draw clones: it appears, is called, waits out any prize, and rolls into the chute.
#pragma once

#include <functional>

#include "match/ball_events.hpp"
#include "screens/match/set.hpp"

namespace bingo::match {

// Where the final ball goes, over the dimmed screen.
inline constexpr Vec2 spotlight{960, 480};

// Points are centres, on the screen.
struct BallRoute {
    // Where it is shown.
    Box display;
    // The two handles of the curve from there to the newest ball's place in a full chute.
    Vec2 firstHandle;
    Vec2 secondHandle;
    Vec2 newestPlace;
    // From a place to that of the ball before.
    Vec2 step;
    double sizeInChute;
    // From the oldest ball's place to where it is out of sight.
    Vec2 wayOut;
};

// The states of a ball's timeline to which a layout adds touches of its own.
struct BallTimeline {
    static constexpr Time calledAt = 0.5s;
    // In `rolling`.
    static constexpr Time nextBallAt = 0.65s;
    // In `finale`: the drums end.
    static constexpr Time surpriseAt = 2.7s;

    Object& ball;
    AtualizandoNaBolinha& events;
    AnimatorState& appearing;
    AnimatorState& rolling;
    AnimatorState& finale;
};

// Adds the layer of the balls to the scene, and gives the set's controller its template.
void addBalls(const Set& set, const BallRoute& route, std::function<void(const BallTimeline&)> touchUp);

}  // namespace bingo::match
