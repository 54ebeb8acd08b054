// Waiting on the real clock, for tests of real sockets, threads and programs.
#pragma once

#include <chrono>
#include <thread>

namespace bingo::host {

// False if the limit passes first. It is generous, since only a failing test ever reaches it.
template <class Condition>
bool eventually(const Condition& condition, std::chrono::seconds limit = std::chrono::seconds(60)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace bingo::host
