// What the tests of the lobby share.
#pragma once

#include "support/journey.hpp"

namespace bingo {

inline constexpr const char* lobbyPath = "partida-corrente/";
inline const int firstMatch = standin::Options().firstMatchId;

// A television that opens straight into its lobby.
inline rig::Setup lobbyWith(standin::Options server, rig::Layout layout = rig::Layout::classic, bool light = false) {
    // Far enough apart for the match before the first to be over.
    server.minutesBetweenMatches = 30;
    rig::Setup setup = rig::inLobby(std::move(server), layout, light);
    setup.frameTime = 0.1;
    return setup;
}

inline bool curtainsAreOpen(rig::Rig& tv) {
    return !tv.stage().root().find("front")->find("cloth")->active;
}

// Changes the first place in a reply that reads `from`; the test fails if there is none.
inline standin::Fault replacing(std::string from, std::string to) {
    return standin::edited([from = std::move(from), to = std::move(to)](std::string& body) {
        const std::size_t at = body.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        body.replace(at, from.size(), to);
    });
}

}  // namespace bingo
