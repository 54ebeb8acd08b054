// What the server answers to a request, and how that answer reaches the client.
#pragma once

#include <string>

namespace bingo::standin {

enum class Delivery {
    whole,
    refused,  // The connection fails.
    silent,   // The connection stands, but no byte ever comes.
    cutOff,   // The whole body is announced, and the connection ends half-way through it.
};

struct Reply {
    int status = 200;
    std::string contentType{};
    std::string body{};
    Delivery delivery = Delivery::whole;
    double delay = 0;  // Seconds before anything happens.
};

}  // namespace bingo::standin
