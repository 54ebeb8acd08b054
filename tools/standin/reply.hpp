// What the server answers to a request, and how that answer reaches the client.
#pragma once

#include <string>

namespace bingo::standin {

enum class Delivery {
    whole,
    // The connection fails.
    refused,
    // The connection stands, but no byte ever comes.
    silent,
    // The whole body is announced, and the connection ends half-way through it.
    cutOff,
    // Every part of the body comes, but so slowly that the whole reply takes `delay`; the connection never falls
    // silent.
    trickle,
};

struct Reply {
    int status = 200;
    std::string contentType{};
    std::string body{};
    Delivery delivery = Delivery::whole;
    // Seconds before anything happens.
    double delay = 0;
};

}  // namespace bingo::standin
