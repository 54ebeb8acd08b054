// What differs between operators and between the programs. The configuration file fills it.
#pragma once

#include <string>

#include "feed/address.hpp"

namespace bingo {

struct Config {
    // What screen 0 holds.
    enum class Start { wizard, form, phone };

    struct Server {
        HostWords hosts;
        std::string matchVersion = "1";
        std::string lobbyVersion = "1";
    };

    struct Phone {
        std::string serverWord = "00";
        int venueId = 1;
        int country = 1;
    };

    struct CryptoTest {
        std::string digestPassword = "Xk2mTq9WpRvZc5HnB3";
        std::string plainPassword = "qmfv";
    };

    Start start = Start::wizard;
    Server server;
    std::string moneySymbol = "$";
    Phone phone;
    CryptoTest cryptoTest;
};

}  // namespace bingo
