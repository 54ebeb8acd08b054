// What the match feed needs of the layers above it. A component implements each; the screen hands it to the feed.
#pragma once

#include <string>
#include <string_view>

#include "stage/task.hpp"

namespace bingo {

class LoadingData;

class FeedIntake {
public:
    virtual ~FeedIntake() = default;
    // Stores the document's match in the feed and marks it complete; or changes nothing and gives false.
    virtual bool read(std::string_view document, LoadingData& feed) = 0;
};

// Screens 1 and 3.
class FeedLobby {
public:
    virtual ~FeedLobby() = default;
    // `hasPartida`; see lobby_state.hpp.
    virtual std::string_view state() const = 0;
    // A new full load of the lobby document, not yet started.
    virtual Task getData() = 0;
    // Sets the countdown's `LOBBY_ONLY_Entrar_Na_Partida_2`, which nothing clears.
    virtual void raiseSecondReadyFlag() = 0;
};

// The match screens. The feed's start step calls these in this order; without a carried match, only the first.
class FeedMatchScreen {
public:
    virtual ~FeedMatchScreen() = default;
    // Money texts without a symbol.
    virtual void setPrizesPaid(const std::string& quadra, const std::string& quina, const std::string& cartela) = 0;
    // A full card within this many balls wins the accumulated prize.
    virtual void setAcumulado(int balls) = 0;
    virtual void FillTableValues() = 0;
    virtual void CreateBallsList() = 0;
};

// Screens 11 and 13.
class FeedReplaySelection {
public:
    virtual ~FeedReplaySelection() = default;
    // Once in a screen: hide the loading icon, stop the time-out and start the fade into the replay.
    virtual void replayArrived() = 0;
};

}  // namespace bingo
