// Each sets how far one edge of an object lies inside its anchors, and leaves the other three where they are.
#pragma once

#include "stage/object.hpp"

namespace bingo::ChangingRectPositions {

inline void SetLeft(Object& rt, double left) {
    rt.setCorners({left, rt.lowerLeft().y}, rt.upperRight());
}

inline void SetRight(Object& rt, double right) {
    rt.setCorners(rt.lowerLeft(), {-right, rt.upperRight().y});
}

inline void SetTop(Object& rt, double top) {
    rt.setCorners(rt.lowerLeft(), {rt.upperRight().x, -top});
}

inline void SetBottom(Object& rt, double bottom) {
    rt.setCorners({rt.lowerLeft().x, bottom}, rt.upperRight());
}

}  // namespace bingo::ChangingRectPositions
