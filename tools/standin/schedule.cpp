/*
 * Derives the whole timetable from the options, with no state of its own, so a changed option
 * shifts the answers at once. Match ids and start times map onto each other through one fixed
 * period, counted from the first match. The end alone depends on the game, through its number of
 * balls.
 */
#include "standin/schedule.hpp"

#include <algorithm>
#include <cmath>

namespace bingo::standin {
namespace {

constexpr double secondsPerBall = 3.5;
constexpr double secondsPerPrize = 8;
// A display that came back to its lobby while the match still counted as running would enter it a second time.
constexpr double shareOfShow = 0.9;

Instant period(const Options& options) {
    return Instant{options.minutesBetweenMatches} * secondsPerMinute;
}

}  // namespace

Instant clockAt(const Options& options, double now) {
    return toInstant(options.start) + static_cast<Instant>(std::floor(now + options.clockJump));
}

Instant startOf(const Options& options, int id) {
    const Instant earliest = toInstant(options.start) + options.firstMatchIn;
    // Rounds up to a whole minute: 20:29:55 gives 20:30:00, and 20:30:00 stays.
    const Instant first = (earliest + secondsPerMinute - 1) / secondsPerMinute * secondsPerMinute;
    return first + (id - options.firstMatchId) * period(options);
}

int lastStarted(const Options& options, Instant time) {
    const auto elapsed = static_cast<double>(time - startOf(options, options.firstMatchId));
    // Floored, not truncated: one second before match 4821 starts, the answer must be 4820.
    return options.firstMatchId + static_cast<int>(std::floor(elapsed / static_cast<double>(period(options))));
}

bool isKnown(const Options& options, int id) {
    return id >= firstKnownId(options);
}

int firstKnownId(const Options& options) {
    return std::max(1, options.firstMatchId - options.pastMatches);
}

bool isSuperDraw(const Options& options, int id) {
    // With 3 and a first id of 4821, matches 4823 and 4826 are super draws, and so is the past
    // 4820.
    return options.superEvery > 0 && (id - options.firstMatchId + 1) % options.superEvery == 0;
}

Recipe recipeFor(const Options& options, int id) {
    return {.seed = options.seed, .id = id, .wish = options.game, .superDraw = isSuperDraw(options, id)};
}

int runningTime(const Game& game) {
    return static_cast<int>(shareOfShow * (game.balls() * secondsPerBall + tiers.size() * secondsPerPrize));
}

Instant endOf(const Options& options, const Game& game) {
    return std::min(startOf(options, game.id) + runningTime(game), startOf(options, game.id + 1));
}

}  // namespace bingo::standin
