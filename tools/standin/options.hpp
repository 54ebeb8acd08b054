// Everything that decides what the stand-in server serves. Any of it may change between two requests.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "standin/calendar.hpp"
#include "standin/game.hpp"

namespace bingo::standin {

// A picture or a video that the server publishes.
struct Medium {
    // In the media folder (any file of tools/standin/media, a drawing as ".png"), or an absolute path.
    std::string file;
    bool exists = true;
    // Logos have none on the wire.
    std::string stamp = "2026-01-05 09:30:00";
};

struct Options {
    std::uint64_t seed = 1;

    // The server's clock when `now` is 0.
    DateTime start{2026, 3, 14, 20, 29, 0};
    // Seconds added to that clock. Matches keep their time of day.
    double clockJump = 0;

    // The first match starts on the first whole minute at least this many seconds after `start`. With -60 it has been
    // running for a minute.
    int firstMatchIn = 60;
    int minutesBetweenMatches = 7;
    // The following matches count up from it, the past ones down.
    int firstMatchId = 4821;
    // They can be replayed. With none, the lobby has no winners to show at first.
    int pastMatches = 100;
    int announcedMatches = 5;
    // Every n-th match is a super draw: 1 for all, 0 for none.
    int superEvery = 0;
    // False: no match is scheduled or running.
    bool registered = true;

    // For every match.
    GameWish game{};

    std::array<bool, 2> featured{true, true};
    std::array<Medium, 2> pictures{Medium{"charity-meals.png"}, Medium{"charity-animals.png"}};
    std::array<Medium, 2> logos{Medium{"logo-line.png"}, Medium{"logo-charity.png"}};
    // Also there: "advert-portrait.mp4", tiny and one second long.
    Medium video{"advert.mp4"};
};

}  // namespace bingo::standin
