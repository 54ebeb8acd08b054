// The pieces that both layouts are put together from. Each wires itself to the set's components.
#pragma once

#include <string>

#include "screens/match/set.hpp"

namespace bingo::match {

// The numbers 1 to 90 in a panel.
void addBoard(const Set& set, const Box& box);
// The ranking bars with their missing numbers, in a panel.
void addRankingBars(const Set& set, const Box& box);
// Three cards side by side.
void addLeadingCards(const Set& set, const Box& box);
// The card as the ranking component wants it.
UpdateBarRankings::CardGrid gridOf(const kit::Card& card);
// Has the leading cards that hold the current ball's number show it.
void pointOutCurrentBall();

// The classic layout's column and the cloud layout's block: the draw's id and all its prizes.
void addClassicTables(const Set& set);
void addCloudTables(const Set& set);

// The count of balls, which pops as it rises. Returns the timeline of that, for more to be added to it.
AnimatorState& addBallCounter(Object& counter, const Box& box, const TextStyle& style);
void addServerCounter(const Set& set, const Box& box);

// Wishes luck where the first ball will be, and goes.
Object& addGreeting(const Set& set, const Box& box);
// Says that the match is a super draw or a replay. An ordinary match has none, and gives false.
bool addKindBadge(const Set& set, const Box& box);

void addClassicPrizeWindow(const Set& set);
void addCloudPrizeWindow(const Set& set);

}  // namespace bingo::match
