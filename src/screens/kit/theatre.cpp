/*
 * Builds the theatre and the curtains, and adds the curtains' movements to animator states. The
 * two halves and the valance hang in one cloth, and the opening and closing work on the references
 * that addCurtains returns. The cloth is shown before the halves close and hidden once they are
 * open, so both ends must agree with the offsets and alpha that addCurtains sets for curtains that
 * begin open.
 */
#include "screens/kit/theatre.hpp"

#include <string>

namespace bingo::kit {
namespace {

constexpr double tileWidth = 240;
constexpr double halfWidth = wholeScreen.w / 2;
constexpr double edgeWidth = 48;
// Far enough for the shadow of the leading edge to leave the screen too.
constexpr Vec2 travel{halfWidth + edgeWidth / 2, 0};
// The share of a movement in which the curtains' own valance fades.
constexpr double valanceShare = 0.25;

void addValance(Object& parent) {
    addImage(parent, {0, 0, wholeScreen.w, 80}, "theatre/valance").cover.tile = {tileWidth, 0};
}

// The edge is a child of the half, so it travels with it. edgeAt is in the half's own units: in a
// left half 960 wide, 952 puts the edge from 928 to 976, a little over the seam.
Object& addHalf(Object& cloth, double left, double edgeAt, const std::string& art) {
    Object& half = cloth.child("half", {left, 0, halfWidth, wholeScreen.h});
    half.add<Image>(art).cover.tile = {tileWidth, 0};
    addImage(half, {edgeAt - edgeWidth / 2, 0, edgeWidth, wholeScreen.h}, art + "-edge");
    return half;
}

}  // namespace

Object& addTheatre(Object& parent) {
    constexpr double drapeWidth = 224;
    Object& theatre = parent.child("theatre");
    addImage(theatre, {0, 976, wholeScreen.w, 104}, "theatre/floor");
    addImage(theatre, {0, 0, drapeWidth, wholeScreen.h}, "theatre/drape-left");
    addImage(theatre, {wholeScreen.w - drapeWidth, 0, drapeWidth, wholeScreen.h}, "theatre/drape-right");
    addValance(theatre);
    return theatre;
}

Curtains addCurtains(Object& parent, Look look, CurtainsAre atFirst) {
    constexpr double braidInset = 8;
    const std::string art = look == Look::classic ? "theatre/curtain" : "sky/curtain";
    Object& root = parent.child("curtains");
    Object& cloth = root.child("cloth");
    Object& left = addHalf(cloth, 0, halfWidth - braidInset, art);
    Object& right = addHalf(cloth, halfWidth, braidInset, art);
    Object& valance = cloth.child("valance");
    // In the cloud look the valance stays an empty object, so the fades need no case of their own.
    if (look == Look::classic) addValance(valance);

    // The state in which openCurtains ends, so that closeCurtains can start from it.
    if (atFirst == CurtainsAre::open) {
        cloth.active = false;
        left.offset = travel * -1;
        right.offset = travel;
        valance.alpha = 0;
    }
    return {root, cloth, left, right, valance};
}

AnimatorState& openCurtains(AnimatorState& state, const Curtains& curtains, Time begin, Time length) {
    const Time end = begin + length;
    return state.tween(curtains.left, Move{travel * -1}, begin, end)
        .tween(curtains.right, Move{travel}, begin, end)
        .tween(curtains.valance, Fade{0}, end - length * valanceShare, end)
        .hide(curtains.cloth, end);
}

AnimatorState& closeCurtains(AnimatorState& state, const Curtains& curtains, Time begin, Time length) {
    const Time end = begin + length;
    // The halves hang in the cloth, so it must be active before they move.
    return state.show(curtains.cloth, begin)
        .tween(curtains.valance, Fade{1}, begin, begin + length * valanceShare)
        .tween(curtains.left, Move{Vec2{}}, begin, end)
        .tween(curtains.right, Move{Vec2{}}, begin, end);
}

}  // namespace bingo::kit
