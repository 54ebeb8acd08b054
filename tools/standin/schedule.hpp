// When each match starts and ends, and what kind of match it is.
#pragma once

#include "standin/options.hpp"

namespace bingo::standin {

// The server's clock, `now` seconds after it started.
Instant clockAt(const Options& options, double now);

Instant startOf(const Options& options, int id);

// The id of the match that started last by that time; it may lie before the oldest match.
int lastStarted(const Options& options, Instant time);

// Whether the server remembers, or will one day play, a match of that id.
bool isKnown(const Options& options, int id);

// The oldest match that the server remembers.
int firstKnownId(const Options& options);

bool isSuperDraw(const Options& options, int id);

// What a match is played from, as the options stand now.
Recipe recipeFor(const Options& options, int id);

// For how many seconds a match is reported as running.
int runningTime(const Game& game);

// When a match that plays that game is reported as over. One that would run into the next match gives way to it.
Instant endOf(const Options& options, const Game& game);

}  // namespace bingo::standin
