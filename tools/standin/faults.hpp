// The ways in which a test can spoil a reply.
#pragma once

#include <functional>
#include <string>

#include "standin/reply.hpp"

namespace bingo::standin {

using Fault = std::function<void(Reply&)>;

Fault slow(double seconds);
Fault silent();
Fault refused();
Fault cutOff();
Fault trickle(double seconds);
Fault errorStatus(int status);
// A successful reply of random bytes: no JSON, no picture, no video.
Fault garbage();
Fault edited(std::function<void(std::string& body)> edit);

}  // namespace bingo::standin
