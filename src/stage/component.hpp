// A piece of behaviour on an object of a screen.
#pragma once

#include "stage/ref.hpp"
#include "stage/task.hpp"

namespace bingo {

class Canvas;
class Input;
class Object;
class Stage;
struct Pose;

// Made by Object::add, and then given its screen data through its public fields. A class that declares
// `static inline Ref<Itself> Instance` has it set at that moment. The overrides must be public: add() looks at them to
// keep components without a step out of the frame loop. An exception ends the call it happens in, and nothing else.
class Component : public Tracked {
public:
    // Once the screen is built; every component wakes before any starts.
    virtual void onWake() {}
    // Once, as soon as it is running, before its first step.
    virtual void onStart() {}
    // Before any step of a frame that has input, for a control that keeps keys from the rest of the screen.
    virtual void onInput(Input& /*input*/) {}
    // Each frame while it is running, in the order in which the components were added.
    virtual void onFrame(double /*frameTime*/) {}

    // Not available in a constructor.
    Object& object() const { return *object_; }
    Stage& stage() const;

    // Enabled, and on an object that is active in the tree.
    bool running() const;

    // Runs the task up to its first wait. It ends with this component or at stopAllTasks.
    void start(Task task);
    // A task that calls this goes on up to its next wait.
    void stopAllTasks();

    // Switching off stops the step and hides a widget; tasks go on.
    bool enabled = true;

private:
    friend class Object;
    friend class Stage;
    Object* object_ = nullptr;
    bool started_ = false;
};

// A component that takes up room on the screen.
class Widget : public Component {
public:
    virtual void draw(Canvas& canvas, const Pose& pose) = 0;
};

}  // namespace bingo
