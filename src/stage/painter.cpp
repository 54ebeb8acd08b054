/*
 * Draws the tree depth first, each object's widgets before its children, so later siblings cover
 * earlier ones. Every visit derives a pose from the parent's and hands it down. Objects above the
 * present draw order are set aside with their parent's pose, and paint() then visits them from the
 * lowest order up.
 */
#include "stage/painter.hpp"

#include "stage/object.hpp"

namespace bingo {
namespace {

// Half a step on a scale of 255; anything fainter would round to nothing.
constexpr double faintest = 0.5 / 255;

}  // namespace

void Painter::paint(Object& root, Canvas& canvas) {
    Painter painter(canvas);
    painter.visit(root, {Transform::of(wholeScreen.centre(), {1, 1}), wholeScreen.size()});
    auto& waiting = painter.postponed_;
    while (!waiting.empty()) {
        // Searches again each time, because a visit may postpone more. Among equals the first is
        // found, which keeps their order in the tree.
        const auto lowest = std::min_element(waiting.begin(), waiting.end(), [](const auto& a, const auto& b) {
            return a.object->drawOrder < b.object->drawOrder;
        });
        // A copy, because erase() and the visit both change the list.
        const Postponed next = *lowest;
        waiting.erase(lowest);
        // Raised before the visit, or the object would be postponed again without end.
        painter.drawOrder_ = next.object->drawOrder;
        painter.visit(*next.object, next.parent);
    }
}

void Painter::visit(Object& object, const Pose& parent) {
    const double alpha = parent.alpha * std::min(object.alpha, 1.0);
    if (!object.active || object.removed_ || alpha < faintest) return;
    if (object.drawOrder > drawOrder_) {
        postponed_.push_back({&object, parent});
        return;
    }

    // Poses have their origin at the object's centre, hence the 0.5. A box {0, 0, 100, 50} placed
    // in a parent of 400 by 300 gets {-200, -150} + {50, 25} = {-150, -125}.
    const Vec2 centre = parent.size * (object.anchors.centre() - Vec2{0.5, 0.5}) + object.position + object.offset;
    Pose pose{parent.transform * Transform::of(centre, object.scale, object.rotation),
              parent.size * object.anchors.size() + object.size, alpha, parent.clip};
    const double area = pose.transform.determinant();
    // Steady means the same scale of area as when last visited: moving keeps it, growing does not.
    // The old value is 0 at first, so a first drawing is not steady.
    pose.steady = std::exchange(object.drawnArea_, area) == area;
    if (area == 0) return;

    for (Widget* widget : object.widgets()) {
        if (widget->enabled) widget->draw(canvas_, pose);
    }
    // Set after the object's own widgets are drawn, so it limits only the children.
    if (object.clipsChildren) pose.clip = pose.clip.intersection(pose.bounds());
    for (const auto& child : object.children()) visit(*child, pose);
}

}  // namespace bingo
