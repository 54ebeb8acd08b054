// Walks a screen's tree from back to front and has each visible widget draw itself.
#pragma once

#include <vector>

#include "stage/canvas.hpp"

namespace bingo {

class Object;

class Painter {
public:
    static void paint(Object& root, Canvas& canvas);

private:
    struct Postponed {
        Object* object;
        Pose parent;
    };

    explicit Painter(Canvas& canvas) : canvas_(canvas) {}
    void visit(Object& object, const Pose& parent);

    Canvas& canvas_;
    int drawOrder_ = 0;
    std::vector<Postponed> postponed_;
};

}  // namespace bingo
