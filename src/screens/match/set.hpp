// The set of a match screen while it is being built: its two layers, and the components that its pieces are wired to.
#pragma once

#include "match/ball_spawner.hpp"
#include "match/draw_state.hpp"
#include "match/prizes.hpp"
#include "match/rankings.hpp"
#include "screens/kit/kit.hpp"
#include "screens/screen.hpp"

namespace bingo::match {

// The draw orders. The final ball leaves the scene, to stand between the dimmer and the front.
inline constexpr int dimmerOrder = 1;
inline constexpr int spotlightOrder = 2;
inline constexpr int frontOrder = 3;

// From the opening of the screen to its first ball.
inline constexpr Time openingTime = 3s;

struct Set {
    const Screen& screen;
    kit::Detail detail;
    // The backdrop, the balls and the panels.
    Object& scene;
    // The prize window and the curtains, which take turns to be in front.
    Object& front;

    JsonController& controller;
    BallJourney& journey;
    ReadingAllTables& tables;
    DetectandoPremios& prizes;
    UpdateBarRankings& ranking;
};

void buildClassicLayout(const Set& set);
void buildCloudLayout(const Set& set);

}  // namespace bingo::match
