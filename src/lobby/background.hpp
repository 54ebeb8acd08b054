// The colour of the lobby's background.
#pragma once

#include "feed/anim.hpp"
#include "stage/animator.hpp"

namespace bingo {

namespace anim {
inline constexpr int turnGreen = 1;
inline constexpr int turnRed = 2;
inline constexpr int turnOrange = 3;
}  // namespace anim

class BackgroundSprite_Controller : public Component {
public:
    static inline Ref<BackgroundSprite_Controller> Instance;

    void ChangeBackground_Green() { change(anim::turnGreen); }
    void ChangeBackground_Red() { change(anim::turnRed); }
    void ChangeBackground_Orange() { change(anim::turnOrange); }
    // There is no blue background.
    void ChangeBackground_Blue() { change(anim::turnGreen); }

    // Without it the background never changes.
    bool ActivateChangingFunction = false;
    Ref<Image> Background_Object;
    Ref<Animator> Background_Object_Animator;
    Sprite Background_Green;

private:
    void change(int request) {
        if (ActivateChangingFunction) Background_Object_Animator->setInteger(anim::NextAnim, request);
    }
};

}  // namespace bingo
