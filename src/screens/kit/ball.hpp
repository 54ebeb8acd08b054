// The glossy numbered ball, at any size up to 340.
#pragma once

#include <array>
#include <string>

#include "screens/kit/palette.hpp"
#include "stage/widgets.hpp"

namespace bingo::kit {

// In the order of ballColors.
inline constexpr std::array ballPictures{"ball/red",   "ball/orange", "ball/yellow",
                                         "ball/green", "ball/blue",   "ball/purple"};

// How a ball gets its colour: from one of ballPictures, or by a tint that leaves its disc and gloss white.
enum class BallPaint { picture, tint };

// The body is on the root, the face on the root's first child and the number on the face's first child.
struct Ball {
    Ref<Object> root;
    Ref<Image> body;
    Ref<Image> face;
    Ref<Label> number;
};

// Makes a ball, red or white and without a number, of an object that has its size and no children yet.
Ball dressBall(Object& root, BallPaint paint);
Ball addBall(Object& parent, const Box& box, BallPaint paint);
// One of ballPictures, with a letter or another short text on it.
Ball addBall(Object& parent, const Box& box, Sprite picture, std::string text);
// A ball that shows a number from 1 to 90 in that number's colour.
Ball addBall(Object& parent, const Box& box, int number);

}  // namespace bingo::kit
