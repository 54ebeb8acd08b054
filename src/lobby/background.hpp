// The colour of the lobby's background.
#pragma once

#include "stage/animator.hpp"

namespace bingo {

class BackgroundSprite_Controller : public Component {
public:
    // The values of "NextAnim" on Background_Object_Animator.
    enum Colour : int { green = 1, red = 2, orange = 3 };

    static inline Ref<BackgroundSprite_Controller> Instance;

    void ChangeBackground_Green() { change(green); }
    void ChangeBackground_Red() { change(red); }
    void ChangeBackground_Orange() { change(orange); }
    // There is no blue background.
    void ChangeBackground_Blue() { change(green); }

    // Without it the background never changes.
    bool ActivateChangingFunction = false;
    Ref<Image> Background_Object;
    Ref<Animator> Background_Object_Animator;
    Sprite Background_Green;

private:
    void change(Colour colour) {
        if (ActivateChangingFunction) Background_Object_Animator->setInteger("NextAnim", colour);
    }
};

}  // namespace bingo
