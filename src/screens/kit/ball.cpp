/*
 * Builds a ball as a chain of objects, body, face and number, each the parent of the next. The
 * addBall() overloads all end in dressBall(), and those with a picture or a number replace its
 * default picture and empty text afterwards.
 */
#include "screens/kit/ball.hpp"

#include <string>

#include "screens/kit/text.hpp"

namespace bingo::kit {

Ball dressBall(Object& root, BallPaint paint) {
    constexpr double numberShare = 0.41;
    const bool tinted = paint == BallPaint::tint;
    auto& body = root.add<Image>(tinted ? "ball/white" : ballPictures.front());
    auto& face = root.child("face").add<Image>(tinted ? Sprite("ball/face") : Sprite());
    // The size is worked out once from the root's width: 340 gives 139.4, rounded to 139. Resizing
    // the root later does not change it.
    const TextStyle style = amountText(std::round(root.extent().x * numberShare), rgb(0x17121F));
    return {root, body, face, face.object().child("number").add<Label>("", style)};
}

Ball addBall(Object& parent, const Box& box, BallPaint paint) {
    return dressBall(parent.child("ball", box), paint);
}

Ball addBall(Object& parent, const Box& box, Sprite picture, std::string text) {
    Ball ball = addBall(parent, box, BallPaint::picture);
    ball.body->sprite = std::move(picture);
    ball.number->text = std::move(text);
    return ball;
}

Ball addBall(Object& parent, const Box& box, int number) {
    constexpr int numbersToAColor = 15;
    // Numbers 1 to 15 give index 0, 16 gives 1, and 90 gives 89 / 15 = 5, the last picture. From
    // 91 on, at() throws.
    return addBall(parent, box, ballPictures.at(static_cast<std::size_t>((number - 1) / numbersToAColor)),
                   std::to_string(number));
}

}  // namespace bingo::kit
