// The box that the program runs on: its network, its identity, its screen saver.
#pragma once

#include <chrono>

#include "stage/services.hpp"

namespace bingo::platform {

class Machine : public Device {
public:
    // When `serverUrl` names this very machine, no network is needed to reach it.
    explicit Machine(const std::string& serverUrl);

    bool networkReachable() override;
    std::string uniqueId() override;
    void keepAwake() override;
    void quit() override { quitting_ = true; }

    bool quitting() const { return quitting_; }

private:
    bool serverIsLocal_;
    bool linkUp_ = false;
    std::chrono::steady_clock::time_point nextLook_;
    bool quitting_ = false;
};

}  // namespace bingo::platform
