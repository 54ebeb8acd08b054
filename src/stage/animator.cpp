/*
 * Plays timelines of tweens and events and moves between them as states. The building calls fill
 * each state with tweens and events sorted by time, and with exits in the order given. While
 * playing, untilNextCue() tells how far time may go, pass() moves the clock, and catchUp() then
 * poses, fires due events and changes state until nothing more is due. All of this works on
 * current_, time_, nextEvent_ and posed_, which enter() sets afresh for each state.
 */
#include "stage/animator.hpp"

#include <limits>

#include "stage/stage.hpp"

namespace bingo {
namespace {

// Moments closer than this are the same moment.
constexpr double instant = 1e-9;
// More events and transitions than this in one instant is a circle.
constexpr int mostAtOnce = 256;

// An unset parameter reads as 0, so a condition on the value 0 holds from the start.
AnimatorState::Condition equals(std::string parameter, int value) {
    return [parameter = std::move(parameter), value](const Animator& animator) {
        return animator.integer(parameter) == value;
    };
}

}  // namespace

// Keeps the tweens sorted by beginning, which pose() relies on to stop early. Among equal
// beginnings the one added first stays first, so the later one is applied last and wins.
AnimatorState& AnimatorState::add(Tween tween) {
    if (tween.end < tween.begin) throw std::logic_error("a tween of \"" + name_ + "\" ends before it begins");
    length_ = std::max(length_, tween.end);
    const auto later = [&](const Tween& other) { return other.begin > tween.begin; };
    const auto place = std::find_if(tweens_.begin(), tweens_.end(), later);
    tweens_.insert(place, std::move(tween));
    return *this;
}

AnimatorState& AnimatorState::tween(std::function<void(double)> apply, Time begin, Time end, Ease curve) {
    return add({begin.count(), end.count(), curve, std::move(apply)});
}

AnimatorState& AnimatorState::show(Ref<Object> target, Time moment) {
    return tween(std::move(target), Track<Object, bool, &Object::active>{true}, moment, moment, ease::linear);
}

AnimatorState& AnimatorState::hide(Ref<Object> target, Time moment) {
    return tween(std::move(target), Track<Object, bool, &Object::active>{false}, moment, moment, ease::linear);
}

AnimatorState& AnimatorState::swap(Ref<Image> target, Sprite sprite, Time moment) {
    using Picture = Track<Image, Sprite, &Image::sprite>;
    return tween(std::move(target), Picture{std::move(sprite)}, moment, moment, ease::linear);
}

// Events of the same moment keep the order in which they were added, and fire in it.
AnimatorState& AnimatorState::at(Time moment, std::function<void()> event) {
    length_ = std::max(length_, moment.count());
    const auto later = [&](const Event& other) { return other.moment > moment.count(); };
    events_.insert(std::find_if(events_.begin(), events_.end(), later), {moment.count(), std::move(event)});
    return *this;
}

AnimatorState& AnimatorState::when(std::string parameter, int value, std::string next) {
    return when(equals(std::move(parameter), value), std::move(next));
}

AnimatorState& AnimatorState::when(Condition condition, std::string next) {
    exits_.push_back({std::move(condition), std::move(next), false});
    return *this;
}

AnimatorState& AnimatorState::whenDone(std::string parameter, int value, std::string next) {
    return whenDone(equals(std::move(parameter), value), std::move(next));
}

AnimatorState& AnimatorState::whenDone(Condition condition, std::string next) {
    exits_.push_back({std::move(condition), std::move(next), true});
    return *this;
}

// Its condition holds at once, so when the timeline has run out no exit added after this one gets
// a turn. Before that, a later when() can still win.
AnimatorState& AnimatorState::then(std::string next) {
    return whenDone([](const Animator&) { return true; }, std::move(next));
}

AnimatorState& AnimatorState::loop() {
    loops_ = true;
    return *this;
}

void Animator::onWake() {
    if (!current_ && !states_.empty()) enter(*states_.front());
}

// Each state has its own allocation, so the returned reference and current_ stay valid as the list
// grows.
AnimatorState& Animator::state(std::string name, Time length) {
    return *states_.emplace_back(std::make_unique<AnimatorState>(std::move(name), length));
}

Animator& Animator::on(std::string parameter, int value, std::string next) {
    jumps_.push_back({std::move(parameter), value, std::move(next)});
    return *this;
}

// Only notes a jump; leave() makes it at the next catchUp(). Setting the present value again notes
// nothing, nor does setting an unset parameter to 0. If several jumps are noted before then, the
// last one wins.
void Animator::setInteger(std::string_view parameter, int value) {
    if (integer(parameter) == value) return;
    std::erase_if(parameters_, [&](const auto& entry) { return entry.first == parameter; });
    parameters_.emplace_back(parameter, value);
    for (const Jump& jump : jumps_) {
        if (jump.parameter == parameter && jump.value == value) pendingJump_ = jump.next;
    }
}

int Animator::integer(std::string_view parameter) const {
    for (const auto& [name, value] : parameters_) {
        if (name == parameter) return value;
    }
    return 0;
}

void Animator::reset() {
    // The old values go back before the entry state is entered, because entering may already show
    // `from` values that this would overwrite.
    for (const auto& [property, restore] : std::exchange(undo_, {})) restore();
    parameters_.clear();
    pendingJump_.clear();
    if (!states_.empty()) enter(*states_.front());
}

std::string_view Animator::stateName() const {
    return current_ ? std::string_view(current_->name_) : std::string_view();
}

// With a length of 2, an event at 0.5 and the clock at 0.2, this gives 0.3. Once that event has
// fired it gives 1.5, the way to the end, and at the end infinity.
double Animator::untilNextCue() const {
    constexpr double never = std::numeric_limits<double>::infinity();
    if (!current_) return never;
    if (nextEvent_ < current_->events_.size()) return std::max(0.0, current_->events_[nextEvent_].moment - time_);
    return time_ < current_->length_ - instant ? current_->length_ - time_ : never;
}

void Animator::pass(double time) {
    if (!current_ || time_ >= current_->length_) return;
    time_ += time;
    posed_ = false;
}

void Animator::catchUp() {
    for (int done = 0; current_ && running(); ++done) {
        if (done > mostAtOnce) {
            // Switched off before the throw, so that the next frame does not run into the same
            // circle again.
            enabled = false;
            throw std::logic_error("the transitions round \"" + current_->name_ + "\" never come to rest");
        }
        if (!posed_) pose();
        // Events come before leave(), so one at the very end of a state still fires. The index
        // moves on before the call, so an event that calls reset() keeps the 0 set there.
        if (nextEvent_ < current_->events_.size() && current_->events_[nextEvent_].moment <= time_ + instant) {
            stage().guarded(object().name, "event", current_->events_[nextEvent_++].fire);
        } else if (!leave()) {
            return;
        }
    }
}

// A noted jump goes first, then the exits in order, then the loop. A state of length 0 is done at
// once, so its waiting exits are tried on entry, and looping it would run into the limit in
// catchUp().
bool Animator::leave() {
    if (!pendingJump_.empty()) {
        enter(std::exchange(pendingJump_, {}));
        return true;
    }
    const bool done = time_ >= current_->length_ - instant;
    for (const auto& exit : current_->exits_) {
        if ((done || !exit.waitsForEnd) && exit.condition(*this)) {
            enter(exit.next);
            return true;
        }
    }
    if (!done || !current_->loops_) return false;
    enter(*current_);
    return true;
}

void Animator::enter(std::string_view name) {
    for (const auto& state : states_) {
        if (state->name_ == name) return enter(*state);
    }
    throw std::logic_error("no state \"" + std::string(name) + "\"");
}

void Animator::enter(AnimatorState& next) {
    current_ = &next;
    time_ = 0;
    nextEvent_ = 0;
    posed_ = false;
    // Only the first tween of a property may show its `from` early. With tweens at 0 to 1 and 1 to
    // 2, the second would otherwise cover the first one's starting value.
    for (auto tween = next.tweens_.begin(); tween != next.tweens_.end(); ++tween) {
        tween->begun = tween->finished = false;
        const auto sameProperty = [&](const auto& earlier) { return earlier.property == tween->property; };
        if (tween->hasFrom && std::none_of(next.tweens_.begin(), tween, sameProperty)) {
            begin(*tween);
            tween->apply(0);
        }
    }
}

// The capture runs each time, as it also sets the value the tween starts from. Its restorer is
// kept only for the first tween to touch the property, so reset() goes back to the value from
// before any animation.
void Animator::begin(AnimatorState::Tween& tween) {
    tween.begun = true;
    if (!tween.capture) return;
    std::function<void()> restore = tween.capture();
    const auto known = [&](const auto& entry) { return entry.first == tween.property; };
    if (restore && std::none_of(undo_.begin(), undo_.end(), known))
        undo_.emplace_back(tween.property, std::move(restore));
}

// A tween from 1 to 3 at time 1.5 gives its curve 0.25. One of no length is finished as soon as it
// begins, so the division is never by zero. Finished tweens are skipped, so they do not overwrite
// later changes.
void Animator::pose() {
    posed_ = true;
    for (auto& tween : current_->tweens_) {
        if (tween.begin > time_ + instant) break;
        if (tween.finished) continue;
        if (!tween.begun) begin(tween);
        tween.finished = tween.end <= time_ + instant;
        // A curve ends on 0 or 1; rounding makes that exact, so that what has come to rest is drawn sharp.
        tween.apply(tween.finished ? std::round(tween.curve(1))
                                   : tween.curve(std::max(0.0, time_ - tween.begin) / (tween.end - tween.begin)));
    }
}

}  // namespace bingo
