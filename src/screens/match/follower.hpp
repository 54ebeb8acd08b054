// The rules write plain texts and colours. A follower dresses a label to go with what has been written into it.
#pragma once

#include <functional>
#include <utility>

#include "stage/widgets.hpp"

namespace bingo::match {

// Calls `dress` in the first frame, and in every frame that finds the value changed.
template <class Value>
class Follower : public Component {
public:
    // The value is a field of a widget that lives as long as this component.
    Follower(const Value& value, std::function<void(const Value&)> dress) : value_(value), dress_(std::move(dress)) {}

    void onStart() override { dress_(seen_ = value_); }
    void onFrame(double /*frameTime*/) override {
        if (seen_ != value_) dress_(seen_ = value_);
    }

private:
    const Value& value_;
    std::function<void(const Value&)> dress_;
    Value seen_{};
};

using TextFollower = Follower<std::string>;
using ColorFollower = Follower<Color>;

}  // namespace bingo::match
