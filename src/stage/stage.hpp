// The frame loop: it holds the open screen, and is a component's only way to time, input, chance and the services.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/input.hpp"
#include "stage/object.hpp"
#include "stage/services.hpp"

namespace bingo {

class Animator;
class Selectable;

enum class TextureQuality { full = 0, half = 1 };

// Furnishes the root of a screen that is opening.
using ScreenBuilder = std::function<void(int screen, Object& root)>;

class Stage {
public:
    // What is alive, for those who look for leaks.
    struct Census {
        std::size_t objects = 0;
        std::size_t tasks = 0;
    };

    // Screen 0 opens at the end of the first frame, unless another is asked for.
    Stage(Services services, ScreenBuilder builder, std::uint64_t seed = 1);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Timelines, input, starts, steps, tasks, removals and at last a change of screen, in this order.
    void frame(double frameTime);
    // Each posted input gets a frame of its own, so that quick presses are neither lost nor merged.
    void post(Input input);
    void draw(Canvas& canvas);

    // Takes effect at the end of the frame; the last request of a frame wins. The open screen's number reloads it.
    void openScreen(int screen) { requestedScreen_ = screen; }
    int screen() const { return screen_; }
    Object& root() const { return *root_; }

    // Seconds since the application started.
    double clock() const { return clock_; }
    // Seconds since the last change to another screen; a reload does not count as one.
    double timeOnScreen() const { return clock_ - screenSince_; }
    bool pressed(Key key) const { return input_.pressed(key); }
    // The control last touched or selected.
    Ref<Selectable> selected() const { return selected_; }
    // From 0 up to, not including, 1.
    double random();

    const Services& services() const { return services_; }
    Settings& settings() const { return services_.settings; }
    // A line on the console.
    void log(std::string_view line) const { services_.console.line(line); }
    Census census() const;

    TextureQuality textureQuality = TextureQuality::full;

private:
    friend class Animator;
    friend class Component;
    friend class Object;
    friend class Selectable;

    struct OwnedTask {
        Ref<Component> owner;
        Task task;
        std::uint64_t startedInFrame;
        bool stopped = false;
    };

    void enrol(Component& component, Object::Hooks hooks);
    void wakeNewcomers();
    void startNewcomers();
    void startOnce(Component& component);
    void takeInput();
    void step(double frameTime);
    void animate(double time);
    void startTask(Component& owner, Task task);
    void stopTasks(const Component& owner);
    void resumeTasks(double frameTime);
    void destroyRemoved();
    void changeScreen();

    // Runs `action`; a failure goes to the console and no further.
    template <class Who, class Action>
    void guarded(const Who& who, const char* what, const Action& action) {
        try {
            action();
        } catch (const std::exception& error) {
            report(describe(who) + ": " + what + " failed: " + error.what());
        }
    }
    static std::string describe(const Component& component);
    static std::string describe(const std::string& name) { return name; }
    void report(const std::string& failure);
    void reportRepeats();

    Services services_;
    ScreenBuilder builder_;
    std::uint64_t randomState_;
    double clock_ = 0;
    std::uint64_t frame_ = 0;
    int screen_ = -1;
    double screenSince_ = 0;
    std::optional<int> requestedScreen_ = 0;

    std::unique_ptr<Object> root_;
    std::deque<Ref<Component>> toWake_;
    std::vector<Ref<Component>> toStart_;
    std::vector<Ref<Component>> listeners_;
    std::vector<Ref<Component>> steppers_;
    std::vector<Ref<Animator>> animators_;
    std::list<OwnedTask> tasks_;
    bool removalsPending_ = false;

    std::deque<Input> inputs_;
    Input input_;
    Ref<Selectable> selected_;
    // The failures of this screen, with how often each came again.
    std::map<std::string, std::uint64_t> failures_;
};

}  // namespace bingo
