// The intake: turns a match document into the feed's prize-table texts and ranking store.
#pragma once

#include "feed/neighbours.hpp"
#include "stage/component.hpp"

namespace bingo {

// The match is read aside and stored only once it is whole, so that a broken document cannot spoil a good one.
class MatchIntake : public Component, public FeedIntake {
public:
    bool read(std::string_view document, LoadingData& feed) override;
};

}  // namespace bingo
