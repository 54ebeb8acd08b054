// The JSON that the server sends: one document that both the lobby and the match feed can read.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "standin/options.hpp"

namespace bingo::standin {

// The members of a `dados` entry that the match feed reads: the header, the balls and the ranking after each.
std::string drawMembers(const Game& game);

// What the current-match document reports at one moment.
struct Situation {
    Instant time = 0;
    int venue = 0;
    // 0 between matches.
    int runningId = 0;
    // 0 when no match is registered.
    int nextId = 0;
    // The match whose winners are listed.
    const Game* last = nullptr;
    // From drawMembers(), or empty.
    std::string_view draw;
    // Matches that keep what they were published with. Any other is announced as the options stand.
    std::span<const Recipe> published;
};

std::string currentDocument(const Options& options, const Situation& situation);

// A document with nothing but that game, as a replay is served.
std::string matchDocument(const Game& game, const DateTime& time = Options{}.start);

}  // namespace bingo::standin
