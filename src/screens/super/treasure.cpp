/*
 * Builds the chest and the sign from images placed under a parent object. The chest hangs from
 * pivots: one at the feet carries the whole, and those at the rim each carry a part that moves or
 * fades by itself, so turning or scaling a pivot takes its art along. At first just the body and
 * the closed lid show, and the caller brings in the rest through the returned references.
 */
#include "screens/super/treasure.hpp"

#include "screens/kit/kit.hpp"

namespace bingo::super {
namespace {

// A child without a size, to turn or stretch its children about that point.
Object& addPivot(Object& parent, Vec2 point) {
    return parent.child("pivot", Box::around(point, {}));
}

}  // namespace

Chest addChest(Object& parent, Vec2 feet, double scale) {
    const auto piece = [scale](Object& pivot, const char* art, double top, double height) {
        addImage(pivot, {-320 * scale, top * scale, 640 * scale, height * scale}, art);
    };
    // Heights run upwards as negatives. At scale 1 the closed lid tops out at 294 + 208 = 502
    // above the feet, and the open one at 294 + 280 = 574.
    const Vec2 rim{0, -294 * scale};
    Object& root = addPivot(parent, feet);
    Object& openLid = addPivot(root, rim);
    piece(openLid, "super/chest-lid-open", -280, 280);
    Object& gold = addPivot(root, rim);
    piece(gold, "super/chest-gold", -160, 180);
    piece(root, "super/chest-body", -296, 300);

    Object& gleam = addPivot(root, rim);
    kit::addGlow(gleam, Box::around({0, -12 * scale}, Vec2{1000, 190} * scale), rgb(0xFFF0A0));
    addImage(gleam, Box::around({0, -14 * scale}, Vec2{596, 34} * scale), kit::bar({kit::gold, white, kit::gold}, 4));
    Object& lid = addPivot(root, rim);
    piece(lid, "super/chest-lid", -208, 260);

    openLid.active = false;
    gold.active = false;
    gleam.alpha = 0;
    return {root, lid, openLid, gold, gleam};
}

Object& addSuperSign(Object& parent, const Box& box, kit::Detail detail) {
    Object& sign = parent.child("super sign", box);
    const Vec2 tail = Vec2{220, 170} * (box.h / 230);
    // Taking off half a tail puts its outer edge, not its centre, at 0.8 of the height beyond the
    // box. For a box 1160 by 200 the edge lies 580 + 160 = 740 from the middle.
    const double reach = box.w / 2 + box.h * 0.8 - tail.x / 2;
    for (const int side : {-1, 1}) {
        const Vec2 centre = sign.area().centre() + Vec2{side * reach, box.h * 0.1};
        // The left tail keeps the art as drawn, and the right one gets -1 and is mirrored.
        addImage(sign, Box::around(centre, tail), "super/ribbon").object().scale.x = -side;
    }
    kit::addSign(sign, sign.area(), "SUPER SORTEIO", detail, kit::fill::kina);
    return sign;
}

}  // namespace bingo::super
