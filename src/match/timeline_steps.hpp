// Components of one step each, for timelines to call.
#pragma once

#include "feed/anim.hpp"
#include "stage/animator.hpp"

namespace bingo {

class MetalBarFix : public Component {
public:
    void MetalBarAppear() { metalBar->enabled = true; }

    Ref<Image> metalBar;
};

class ResetCartelaHistory : public Component {
public:
    void ResetCartelaAnimation() { cartelaInQuestion->setInteger(anim::NextAnim, anim::atRest); }

    Ref<Animator> cartelaInQuestion;
};

class SendToggleToLast : public Component {
public:
    void DestroyThisObj() { object().remove(); }
};

}  // namespace bingo
