#include "standin/faults.hpp"

#include "standin/dice.hpp"

namespace bingo::standin {
namespace {

constexpr std::size_t garbageBytes = 2048;

Fault delivered(Delivery delivery) {
    return [delivery](Reply& reply) { reply.delivery = delivery; };
}

}  // namespace

Fault slow(double seconds) {
    return [seconds](Reply& reply) { reply.delay += seconds; };
}

Fault silent() {
    return delivered(Delivery::silent);
}

Fault refused() {
    return delivered(Delivery::refused);
}

Fault cutOff() {
    return delivered(Delivery::cutOff);
}

Fault trickle(double seconds) {
    return [seconds](Reply& reply) {
        reply.delivery = Delivery::trickle;
        reply.delay += seconds;
    };
}

Fault errorStatus(int status) {
    return [status](Reply& reply) {
        reply.status = status;
        reply.contentType = "text/plain";
        reply.body = "Error " + std::to_string(status) + "\n";
    };
}

Fault garbage() {
    return [](Reply& reply) {
        Dice dice(reply.body.size(), 0);
        reply.status = 200;
        reply.body.resize(garbageBytes);
        for (char& byte : reply.body) byte = static_cast<char>(dice.below(256));
    };
}

Fault edited(std::function<void(std::string& body)> edit) {
    return [edit = std::move(edit)](Reply& reply) { edit(reply.body); };
}

}  // namespace bingo::standin
