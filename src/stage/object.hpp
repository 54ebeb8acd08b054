// A node of a screen's tree: a rectangle that owns its children and its components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/component.hpp"
#include "stage/geometry.hpp"

namespace bingo {

// A template for objects: it furnishes an empty one.
using Blueprint = std::function<void(Object&)>;

class Object : public Tracked {
public:
    // Which of a component's overrides the frame loop has to call.
    struct Hooks {
        bool wake;
        bool start;
        bool input;
        bool frame;
    };

    Object(Stage& stage, Object* parent, std::string objectName);

    // A new last child that always fills this object.
    Object& child(std::string childName);
    // A new last child; the box is measured from this object's top-left corner.
    Object& child(std::string childName, const Box& box);
    // A new last child made from a template; its components are awake on return.
    Object& clone(const Blueprint& blueprint);

    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto owned = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& component = *owned;
        if constexpr (requires { T::Instance = component; }) T::Instance = component;
        attach(std::move(owned), {!std::is_same_v<decltype(&T::onWake), decltype(&Component::onWake)>,
                                  !std::is_same_v<decltype(&T::onStart), decltype(&Component::onStart)>,
                                  !std::is_same_v<decltype(&T::onInput), decltype(&Component::onInput)>,
                                  !std::is_same_v<decltype(&T::onFrame), decltype(&Component::onFrame)>});
        return component;
    }

    // The first component of that type on this object; an empty handle if there is none.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return *found;
        }
        return {};
    }

    Stage& stage() const { return stage_; }
    Ref<Object> parent() const;
    // Throws std::out_of_range.
    Object& childAt(std::size_t index) const { return *children_.at(index); }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    const std::vector<Widget*>& widgets() const { return widgets_; }
    // The first descendant of that name, depth first.
    Ref<Object> find(std::string_view wanted) const;

    // To the last place among its siblings, so that it is drawn over them.
    void bringToFront();
    // It stops acting and showing at once, and is destroyed at the end of the frame.
    void remove();
    bool activeInTree() const;

    // Gives it a box measured from its parent's top-left corner.
    void place(const Box& box);
    // Its present size, and the box that this fills from its own top-left corner.
    Vec2 extent() const;
    Box area() const;
    // The position with y upwards, for rules that count that way.
    Vec2 anchoredPosition() const { return {position.x, -position.y}; }
    void setAnchoredPosition(Vec2 point) { position = {point.x, -point.y}; }
    // Where the two corners are from their anchors, also with y upwards. Setting one leaves the other in place.
    Vec2 lowerLeft() const { return anchoredPosition() - size * 0.5; }
    Vec2 upperRight() const { return anchoredPosition() + size * 0.5; }
    void setCorners(Vec2 lowerLeftCorner, Vec2 upperRightCorner);

    std::string name;
    bool active = true;

    // A point or a rectangle of the parent, in fractions from its top-left corner: {0.5, 0.5, 0, 0} is its centre.
    Box anchors{0, 0, 1, 1};
    // From the centre of the anchors to its own centre.
    Vec2 position;
    // Added to the size of the anchors.
    Vec2 size;

    // These leave the layout alone, and reach its children too. Scale and rotation (clockwise degrees) are about its
    // centre.
    Vec2 offset;
    Vec2 scale{1, 1};
    double rotation = 0;
    double alpha = 1;

    bool clipsChildren = false;
    // Above 0: drawn over everything of a lower draw order, wherever that is in the tree.
    int drawOrder = 0;

private:
    friend class Stage;
    friend class Painter;
    void attach(std::unique_ptr<Component> component, Hooks hooks);
    void destroyRemoved();

    Stage& stage_;
    Object* parent_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Widget*> widgets_;
    std::vector<std::unique_ptr<Object>> children_;
    bool removed_ = false;
    double drawnArea_ = 0;
};

}  // namespace bingo
