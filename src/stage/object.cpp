/*
 * Builds and changes the tree of objects and works out their sizes. A parent owns its children
 * through pointers, so references to them hold while the list grows or is reordered. Removal has
 * two steps: remove() only sets a mark, which activeInTree() respects at once, and
 * destroyRemoved() later frees the marked subtrees.
 */
#include "stage/object.hpp"

#include "stage/stage.hpp"

namespace bingo {

Object::Object(Stage& stage, Object* parent, std::string objectName)
    : name(std::move(objectName)), stage_(stage), parent_(parent) {}

Object& Object::child(std::string childName) {
    return *children_.emplace_back(std::make_unique<Object>(stage_, this, std::move(childName)));
}

Object& Object::child(std::string childName, const Box& box) {
    Object& made = child(std::move(childName));
    made.place(box);
    return made;
}

Object& Object::clone(const Blueprint& blueprint) {
    Object& made = child("clone");
    blueprint(made);
    // Only after the blueprint has run, so that components wake in a furnished object.
    stage_.wakeNewcomers();
    return made;
}

Ref<Object> Object::parent() const {
    return parent_ ? Ref<Object>(*parent_) : Ref<Object>();
}

// Tests descendants only, not this object itself, and also finds inactive ones.
Ref<Object> Object::find(std::string_view wanted) const {
    for (const auto& child : children_) {
        if (child->name == wanted) return *child;
        if (Ref<Object> deeper = child->find(wanted)) return deeper;
    }
    return {};
}

void Object::bringToFront() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto self = std::find_if(siblings.begin(), siblings.end(), [&](auto& other) { return other.get() == this; });
    // Moves this one to the end and keeps the order of the others: a, b, c, d with b in front
    // becomes a, c, d, b.
    std::rotate(self, self + 1, siblings.end());
}

void Object::remove() {
    removed_ = true;
    stage_.removalsPending_ = true;
}

bool Object::activeInTree() const {
    return active && !removed_ && (!parent_ || parent_->activeInTree());
}

void Object::place(const Box& box) {
    // All zeros: a point at the parent's top-left corner. It adds nothing to the extent, so size
    // alone is the box's size.
    anchors = {};
    position = box.centre();
    size = box.size();
}

Vec2 Object::extent() const {
    // Climbs to the root, which measures itself against the whole screen. In a parent of 400 by
    // 300, anchors {0, 0, 1, 1} and size {-40, -20} give 360 by 280.
    return (parent_ ? parent_->extent() : wholeScreen.size()) * anchors.size() + size;
}

Box Object::area() const {
    const Vec2 whole = extent();
    return {0, 0, whole.x, whole.y};
}

void Object::setCorners(Vec2 lowerLeftCorner, Vec2 upperRightCorner) {
    size = upperRightCorner - lowerLeftCorner;
    // Corners {10, 20} and {110, 70} give size {100, 50} and the middle {60, 45}, stored as
    // position {60, -45}.
    setAnchoredPosition((lowerLeftCorner + upperRightCorner) * 0.5);
}

void Object::attach(std::unique_ptr<Component> component, Hooks hooks) {
    // Must come before enrol(), so that the stage gets a component that knows its object.
    component->object_ = this;
    if (auto* widget = dynamic_cast<Widget*>(component.get())) widgets_.push_back(widget);
    stage_.enrol(*components_.emplace_back(std::move(component)), hooks);
}

void Object::destroyRemoved() {
    // Erasing first spares the walk below from entering subtrees that are gone.
    std::erase_if(children_, [](const auto& child) { return child->removed_; });
    for (const auto& child : children_) child->destroyRemoved();
}

}  // namespace bingo
