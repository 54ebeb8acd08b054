// The theatre round the classic screens, and the curtains that open and close every screen.
#pragma once

#include "screens/kit/look.hpp"
#include "screens/kit/palette.hpp"
#include "stage/animator.hpp"

namespace bingo::kit {

// Floor, side drapes and valance, to go over the backdrop and under the panels. The floor begins at y 976.
Object& addTheatre(Object& parent);

struct Curtains {
    // Fills the parent and stays active: the place for the screen's Animator.
    Ref<Object> root;
    // All that is drawn; inactive while the curtains are open.
    Ref<Object> cloth;
    Ref<Object> left;
    Ref<Object> right;
    Ref<Object> valance;
};

enum class CurtainsAre { closed, open };

Curtains addCurtains(Object& parent, Look look, CurtainsAre atFirst = CurtainsAre::closed);

inline constexpr Time curtainTime = 1.4s;

// Each adds its movement to a state, from wherever the halves are, and returns the state:
//     kit::closeCurtains(animator.state("closing"), curtains).at(kit::curtainTime, ...);
AnimatorState& openCurtains(AnimatorState& state, const Curtains& curtains, Time begin = 0s, Time length = curtainTime);
AnimatorState& closeCurtains(AnimatorState& state, const Curtains& curtains, Time begin = 0s,
                             Time length = curtainTime);

}  // namespace bingo::kit
