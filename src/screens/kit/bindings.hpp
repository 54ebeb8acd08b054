// Ties the look of an object to what the rules have written, frame by frame.
#pragma once

#include <functional>
#include <utility>

#include "stage/object.hpp"

namespace bingo::kit {

// Runs `update` in every frame in which `owner` is active.
void follow(Object& owner, std::function<void()> update);

template <class Value>
class ChangeFollower : public Component {
public:
    ChangeFollower(const Value& value, std::function<void(const Value&)> dress)
        : value_(value), dress_(std::move(dress)) {}

    void onStart() override { dress_(seen_ = value_); }
    void onFrame(double /*frameTime*/) override {
        if (seen_ != value_) dress_(seen_ = value_);
    }

private:
    const Value& value_;
    std::function<void(const Value&)> dress_;
    Value seen_{};
};

// Calls `dress` as the screen opens, and in every frame that finds the value changed. The value is a field of
// something that lives as long as `owner`.
template <class Value, class Dress>
void followChanges(Object& owner, const Value& value, Dress dress) {
    owner.add<ChangeFollower<Value>>(value, std::move(dress));
}

using Condition = std::function<bool()>;

// The object is active only while the condition holds.
void showWhile(Object& object, Condition condition);

// The same, but it rises and fades in, once whatever it replaces has had the time to fade out. This also smooths a
// change for which a rule resets an animation.
void easeInWhile(Object& object, Condition condition);

}  // namespace bingo::kit
