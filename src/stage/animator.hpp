// Animation state machines: timelines of tweens and events, steered by integer parameters.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/ease.hpp"
#include "stage/tween.hpp"

namespace bingo {

using Time = std::chrono::duration<double>;
using namespace std::chrono_literals;

class Animator;

// One state's timeline. When it runs out, the state holds its last pose unless told to loop or go on.
class AnimatorState {
public:
    using Condition = std::function<bool(const Animator&)>;

    AnimatorState(std::string name, Time length) : name_(std::move(name)), length_(length.count()) {}

    // Moves a property between two moments. The first tween of a property shows its `from` from the state's start.
    // A target that has been removed is passed over.
    template <class AnyTrack>
    AnimatorState& tween(Ref<typename AnyTrack::Target> target, AnyTrack track, Time begin, Time end,
                         Ease curve = ease::inOut) {
        auto start = std::make_shared<decltype(track.to)>(track.to);
        Tween made{begin.count(), end.count(), curve};
        made.property = &((*target).*AnyTrack::property);
        made.hasFrom = track.from.has_value();
        made.capture = [=]() -> std::function<void()> {
            if (!target) return {};
            const auto present = (*target).*AnyTrack::property;
            *start = track.from.value_or(present);
            return [=] {
                if (target) (*target).*AnyTrack::property = present;
            };
        };
        made.apply = [=](double t) {
            if (target) (*target).*AnyTrack::property = mix(*start, track.to, t);
        };
        return add(std::move(made));
    }
    // Anything else that moves: `apply` gets the eased progress. A reset does not undo it.
    AnimatorState& tween(std::function<void(double)> apply, Time begin, Time end, Ease curve = ease::inOut);
    AnimatorState& show(Ref<Object> target, Time moment = 0s);
    AnimatorState& hide(Ref<Object> target, Time moment = 0s);
    AnimatorState& swap(Ref<Image> target, Sprite sprite, Time moment = 0s);

    // An event. It fires once in each pass that reaches its moment, in order with the events of every animator,
    // however long the frame was. A lambda should capture Refs to whatever can be removed before its screen.
    AnimatorState& at(Time moment, std::function<void()> event);
    template <class Target, class Class>
    AnimatorState& at(Time moment, Target& component, void (Class::*operation)()) {
        return at(moment, [target = Ref<Class>(component), operation] { ((*target).*operation)(); });
    }

    // Leaves as soon as the condition holds. The first that holds wins.
    AnimatorState& when(std::string parameter, int value, std::string next);
    AnimatorState& when(Condition condition, std::string next);
    // The same, but only once the timeline, or a pass of a loop, has run out.
    AnimatorState& whenDone(std::string parameter, int value, std::string next);
    AnimatorState& whenDone(Condition condition, std::string next);
    AnimatorState& then(std::string next);
    AnimatorState& loop();

private:
    friend class Animator;

    struct Tween {
        double begin;
        double end;
        Ease curve;
        std::function<void(double)> apply = {};
        // Takes the starting value, and returns what puts the present one back.
        std::function<std::function<void()>()> capture = {};
        const void* property = nullptr;
        bool hasFrom = false;
        bool begun = false;
        bool finished = false;
    };
    struct Event {
        double moment;
        std::function<void()> fire;
    };
    struct Exit {
        Condition condition;
        std::string next;
        bool waitsForEnd;
    };

    AnimatorState& add(Tween tween);

    std::string name_;
    // Grows to hold every tween and event.
    double length_;
    bool loops_ = false;
    std::vector<Tween> tweens_;
    std::vector<Event> events_;
    std::vector<Exit> exits_;
};

// Runs while it is enabled and its object is active. Until then it shows the `from` values of its entry state.
class Animator : public Component {
public:
    void onWake() override;

    // Adds a state; the first one is the entry state.
    AnimatorState& state(std::string name, Time length = 0s);
    // From any state: goes to `next` whenever the parameter changes to that value.
    Animator& on(std::string parameter, int value, std::string next);

    void setInteger(std::string_view parameter, int value);
    // 0 until set.
    int integer(std::string_view parameter) const;
    // Back to the entry state, with every parameter at 0 and everything that it moved put back.
    void reset();
    std::string_view stateName() const;

private:
    friend class Stage;

    struct Jump {
        std::string parameter;
        int value;
        std::string next;
    };

    // The stage lets time pass for all animators together, never beyond the next cue of any, then has them catch up.
    double untilNextCue() const;
    void pass(double time);
    void catchUp();

    bool leave();
    void enter(std::string_view name);
    void enter(AnimatorState& next);
    void begin(AnimatorState::Tween& tween);
    void pose();

    std::vector<std::unique_ptr<AnimatorState>> states_;
    std::vector<Jump> jumps_;
    std::vector<std::pair<std::string, int>> parameters_;
    std::vector<std::pair<const void*, std::function<void()>>> undo_;
    AnimatorState* current_ = nullptr;
    std::string pendingJump_;
    double time_ = 0;
    std::size_t nextEvent_ = 0;
    bool posed_ = false;
};

}  // namespace bingo
