/*
 * Drives the open screen frame by frame. Components are enrolled in lists by the hooks they have,
 * and each phase of a frame walks its list, skipping what is gone or not running. Calls into
 * components go through guarded, so an exception ends that one call and not the frame. Removals,
 * finished tasks and screen changes wait for the end of the frame, when no component's code is on
 * the stack.
 */
#include "stage/stage.hpp"

#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>
#include <fmt/core.h>

#include "stage/animator.hpp"
#include "stage/controls.hpp"
#include "stage/painter.hpp"

namespace bingo {
namespace {

// A full queue drops what is posted next; at one input a frame it takes 128 frames to empty.
constexpr std::size_t mostWaitingInputs = 128;
// Bounds the map when failure texts keep differing: at the limit the counts are logged and it
// starts afresh.
constexpr std::size_t mostRememberedFailures = 64;

// Finds the control at a point by going through an ordinary drawing. A later match replaces an
// earlier one, so what is painted last wins.
class TouchFinder : public Canvas {
public:
    explicit TouchFinder(Vec2 point) : point_(point) {}
    void touchArea(Selectable& control, const Pose& pose) override {
        // The clip counts too: the hidden part of a control cannot be touched.
        if (pose.clip.contains(point_) && pose.bounds().contains(point_)) frontmost = &control;
    }

    Selectable* frontmost = nullptr;

private:
    Vec2 point_;
};

// By index, since a visit may add to the list.
template <class T, class Visit>
void forEachRunning(const std::vector<Ref<T>>& list, const Visit& visit) {
    for (std::size_t i = 0; i < list.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // Asked just before each visit, since an earlier visit may have stopped or destroyed this
        // component.
        if (T* component = list[i].get(); component && component->running()) visit(*component);
    }
}

template <class T>
void dropDead(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
}

std::size_t countObjects(const Object& object) {
    std::size_t count = 1;
    for (const auto& child : object.children()) count += countObjects(*child);
    return count;
}

}  // namespace

Stage::Stage(Services services, ScreenBuilder builder, std::uint64_t seed)
    : services_(services),
      builder_(std::move(builder)),
      randomState_(seed),
      root_(std::make_unique<Object>(*this, nullptr, "root")) {}

void Stage::frame(double frameTime) {
    ++frame_;
    clock_ += frameTime;
    services_.http.poll();
    services_.files.poll();
    startNewcomers();
    animate(frameTime);
    takeInput();
    step(frameTime);
    resumeTasks(frameTime);
    // Passes no time, but lets animators catch up with what input, steps and tasks have just done
    // to them.
    animate(0);
    // Cleared here, so a key counts as pressed in one frame only.
    input_ = {};
    destroyRemoved();
    if (requestedScreen_) changeScreen();
    // Comes after the change of screen, so settings stored while building are saved in the same
    // frame.
    services_.settings.commit();
}

void Stage::post(Input input) {
    if (inputs_.size() < mostWaitingInputs) inputs_.push_back(std::move(input));
}

void Stage::draw(Canvas& canvas) {
    guarded(root_->name, "drawing", [&] { Painter::paint(*root_, canvas); });
}

double Stage::random() {
    // SplitMix64: unlike the standard distributions, it gives the same numbers with every library.
    std::uint64_t bits = randomState_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    // Keeps the upper 53 bits, as many as a double holds exactly, so the largest result is 1 -
    // 2^-53 and never rounds up to 1.
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

Stage::Census Stage::census() const {
    return {countObjects(*root_), tasks_.size()};
}

void Stage::enrol(Component& component, Object::Hooks hooks) {
    if (hooks.wake) toWake_.emplace_back(component);
    if (hooks.start) toStart_.emplace_back(component);
    if (hooks.input) listeners_.emplace_back(component);
    if (hooks.frame) steppers_.emplace_back(component);
    // Animators are recognised by their type, whatever hooks they have.
    if (auto* animator = dynamic_cast<Animator*>(&component)) animators_.emplace_back(*animator);
}

void Stage::wakeNewcomers() {
    while (!toWake_.empty()) {
        Component* component = toWake_.front().get();
        // Taken out before the call, since waking may enrol more components; the loop wakes those
        // as well.
        toWake_.pop_front();
        if (component) guarded(*component, "waking", [&] { component->onWake(); });
    }
}

void Stage::startNewcomers() {
    wakeNewcomers();
    forEachRunning(toStart_, [&](Component& component) { startOnce(component); });
    // A component that is not running yet stays in the list and starts in a later frame, once it
    // runs.
    std::erase_if(toStart_, [](const Ref<Component>& entry) { return !entry || entry->started_; });
}

void Stage::startOnce(Component& component) {
    // The flag is set before onStart, so neither a nested call nor a start that throws leads to a
    // second one.
    if (std::exchange(component.started_, true)) return;
    wakeNewcomers();
    guarded(component, "start", [&] { component.onStart(); });
}

void Stage::takeInput() {
    if (inputs_.empty()) return;
    input_ = std::move(inputs_.front());
    inputs_.pop_front();
    if (input_.touch) {
        TouchFinder finder(*input_.touch);
        draw(finder);
        Selectable* control = finder.frontmost;
        if (control && control->interactable) guarded(*control, "touch", [&] { control->activate(); });
    }
    forEachRunning(listeners_,
                   [&](Component& component) { guarded(component, "input", [&] { component.onInput(input_); }); });
    // Read after the listeners have run, so a control they select gets this same input.
    if (Selectable* control = selected_.get(); control && control->running() && control->interactable) {
        guarded(*control, "input", [&] { control->handleKeys(input_); });
    }
}

void Stage::step(double frameTime) {
    forEachRunning(steppers_, [&](Component& component) {
        // A component added during this frame may be stepped before startNewcomers sees it. Its
        // start may also stop it, hence the check that follows.
        startOnce(component);
        if (component.running()) guarded(component, "step", [&] { component.onFrame(frameTime); });
    });
}

void Stage::animate(double time) {
    wakeNewcomers();
    const auto catchUp = [&](Animator& animator) {
        guarded(animator.object().name, "animation", [&] { animator.catchUp(); });
    };
    // Stopping at every cue keeps the events of different animators in their true order within a long frame.
    while (time > 0) {
        // With cues 0.1 s and 0.25 s ahead in a frame of 0.4 s, the slices are 0.1, 0.15 and, if
        // no further cue turns up, 0.15.
        double slice = time;
        forEachRunning(animators_, [&](const Animator& animator) { slice = std::min(slice, animator.untilNextCue()); });
        forEachRunning(animators_, [&](Animator& animator) { animator.pass(slice); });
        time -= slice;
        // The last slice is caught up after the loop, in the call that also serves a time of 0.
        if (time <= 0) break;
        // Twice, since an event may have steered an animator that had already had its turn.
        forEachRunning(animators_, catchUp);
        forEachRunning(animators_, catchUp);
    }
    forEachRunning(animators_, catchUp);
}

void Stage::startTask(Component& owner, Task task) {
    // The frame number keeps resumeTasks from charging this frame's time to the wait that the task
    // reaches below.
    tasks_.push_back({owner, std::move(task), frame_});
    // The reference stays valid if the task starts further tasks, because a list does not move its
    // entries.
    Task& started = tasks_.back().task;
    guarded(owner, "task", [&] { started.advance(0); });
}

void Stage::stopTasks(const Component& owner) {
    // Only marked: one of them may be the caller.
    for (OwnedTask& entry : tasks_) entry.stopped = entry.stopped || entry.owner.get() == &owner;
}

void Stage::resumeTasks(double frameTime) {
    for (OwnedTask& entry : tasks_) {
        if (entry.stopped || entry.startedInFrame == frame_) continue;
        guarded(*entry.owner, "task", [&] { entry.task.advance(frameTime); });
    }
}

void Stage::destroyRemoved() {
    // The flag is lowered first, so a removal requested during the destruction is left for the
    // next call.
    if (std::exchange(removalsPending_, false)) {
        root_->destroyRemoved();
        dropDead(listeners_);
        dropDead(steppers_);
        dropDead(animators_);
    }
    tasks_.remove_if([](const OwnedTask& entry) { return entry.stopped || !entry.owner || entry.task.over(); });
}

void Stage::changeScreen() {
    // Tasks go before the old root, while the objects their local variables may refer to still
    // exist.
    tasks_.clear();
    root_ = std::make_unique<Object>(*this, nullptr, "root");
    // The lists still hold entries of the old screen; this makes the destroyRemoved below drop
    // them.
    removalsPending_ = true;
    inputs_.clear();
    reportRepeats();

    if (requestedScreen_ != screen_) screenSince_ = clock_;
    // The request is emptied before building, so a screen asked for by the builder or a start is
    // kept for the end of the next frame.
    screen_ = *std::exchange(requestedScreen_, std::nullopt);
    log(fmt::format("screen {}", screen_));
    guarded(root_->name, "building", [&] { builder_(screen_, *root_); });
    // Starts and timelines run now, so the next drawing shows the new screen already set up.
    startNewcomers();
    animate(0);
    destroyRemoved();
}

std::string Stage::describe(const Component& component) {
    const char* mangled = typeid(component).name();
    // The demangled name is allocated with malloc, so it must be released with free.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : mangled;
}

void Stage::report(const std::string& failure) {
    // Only the first occurrence is printed at once. A step failing in 60 frames gives one line now
    // and "(59 more times)" later.
    if (const auto known = failures_.find(failure); known != failures_.end()) {
        ++known->second;
        return;
    }
    if (failures_.size() >= mostRememberedFailures) reportRepeats();
    failures_.emplace(failure, 0);
    services_.console.failure(failure);
}

void Stage::reportRepeats() {
    for (const auto& [failure, repeats] : std::exchange(failures_, {})) {
        if (repeats > 0) log(fmt::format("{} ({} more times)", failure, repeats));
    }
}

}  // namespace bingo
