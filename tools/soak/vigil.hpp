// The watches that are kept over a soaking display: that the show goes on, and that nothing piles up.
#pragma once

#include <map>
#include <string>

#include "rig/rig.hpp"

namespace bingo::soak {

class ProgressWatch {
public:
    // Once a second. True if since the last call a ball was drawn, or an open lobby counted towards the right match.
    bool goesOn(rig::Rig& tv);

private:
    int ball_ = 0;
    std::string countdown_;
};

// Follows a display from a counting lobby into a match, and through that to its last ball.
class MatchWatch {
public:
    // It lets the matches below `firstId` pass, and waits for a lobby again.
    explicit MatchWatch(int firstId = 0) : firstId_(firstId) {}

    // Once a second, and whenever a screen opens, with the match whose draw the server serves. True at the opening of
    // the match that it is going to follow.
    bool follow(int screen, bool showGoesOn, int matchId);
    bool played() const { return phase_ == Phase::played; }

private:
    enum class Phase { awaitingLobby, awaitingMatch, drawing, lastBall, played };

    int firstId_;
    Phase phase_ = Phase::awaitingLobby;
};

// Both throw what has grown.
class GrowthWatch {
public:
    // At any moment: a screen that stays open for long must not fill up.
    static void checkCeilings(const Stage& stage);
    // As a match opens, against the first opening of that screen. `foreignBytes` of the heap are not the display's.
    void checkOpening(const Stage& stage, std::size_t foreignBytes);

    // The most by which the heap lay above its first level.
    std::ptrdiff_t mostGrowth() const { return mostGrowth_; }

private:
    struct Level {
        Stage::Census alive;
        std::ptrdiff_t bytes;
    };

    std::map<int, Level> first_;
    std::ptrdiff_t mostGrowth_ = 0;
};

}  // namespace bingo::soak
