// The parameters through which the match's rules steer its animations, and what their values ask for.
#pragma once

namespace bingo::anim {

// Of nearly every state machine: what to do next.
inline constexpr const char* NextAnim = "NextAnim";
// Of a ball: its slot of the chute, 0 once it has been pushed out.
inline constexpr const char* CanaletaPosition = "CanaletaPosition";
// Of a ball: above 0 it stays in its hold.
inline constexpr const char* NaoTemPrize = "NaoTemPrize";
// Of the prize window: how many cards won.
inline constexpr const char* QtdPremios = "QtdPremios";
// Of the fade window: 1 on the final ball.
inline constexpr const char* FinalBall = "FinalBall";

// The values of NextAnim.
inline constexpr int curtainsOpen = 1;
inline constexpr int curtainsClose = 2;
inline constexpr int ballMovesOn = 1;
inline constexpr int ballIsFinal = 50;
inline constexpr int windowUp = 20;
inline constexpr int fadeIn = 1;
inline constexpr int fadeOut = 2;

}  // namespace bingo::anim
