// Buttons, toggles and input fields: the widgets that answer touch and keys. Their look is made of images and labels.
#pragma once

#include <functional>
#include <string>

#include "stage/input.hpp"
#include "stage/widgets.hpp"

namespace bingo {

// A touch goes to the frontmost one under it, so one that does nothing shields those behind it.
class Selectable : public Widget {
public:
    void draw(Canvas& canvas, const Pose& pose) override { canvas.touchArea(*this, pose); }

    // Makes it the stage's selected control.
    void select();
    bool selected() const;
    // What a touch does. It selects the control first.
    virtual void activate() { select(); }
    // Called while it is selected. Takes the arrows that lead to a neighbour.
    virtual void handleKeys(Input& input);

    bool interactable = true;
    // While it is selected, "Submit" activates it. Off on screens that read that key themselves.
    bool takesSubmit = false;
    // Where the arrows lead.
    Ref<Selectable> up;
    Ref<Selectable> down;
    Ref<Selectable> left;
    Ref<Selectable> right;
    // Active while it is selected.
    Ref<Object> focusMark;
    std::function<void()> onSelect;
};

class Button : public Selectable {
public:
    explicit Button(std::function<void()> action = {}) : onPress(std::move(action)) {}
    void activate() override;

    std::function<void()> onPress;
    // Off for a button that is pressed while an input field goes on being edited.
    bool selectedByPress = true;
};

class Toggle : public Selectable {
public:
    void activate() override;

    bool isOn = false;
    // Active while it is on.
    Ref<Object> checkMark;
};

// A line of text. Once activated it takes what is typed, until another control is selected.
class InputField : public Selectable {
public:
    enum class Content { anything, digits };

    explicit InputField(Label& shownIn) : label(shownIn) {}
    void onFrame(double frameTime) override;
    void activate() override;
    // "Submit" calls onSubmit and goes on to the screen.
    void handleKeys(Input& input) override;

    bool editing() const { return editing_ && selected() && interactable && running(); }
    void deactivate() { editing_ = false; }

    const std::string& text() const { return label->text; }
    void setText(std::string text);
    // Leaves out what the content or the limit does not allow.
    void append(std::string_view characters);
    void eraseLast();

    Ref<Label> label;
    Content content = Content::anything;
    // In bytes.
    std::size_t limit = 64;
    // For a field that the screen fills from keys of its own.
    bool alwaysShowsCaret = false;
    std::function<void()> onChange;
    std::function<void()> onSubmit;

private:
    bool editing_ = false;
    double sinceChange_ = 0;
};

}  // namespace bingo
