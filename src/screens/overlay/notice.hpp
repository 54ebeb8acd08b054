// The panel in which the show speaks up about the server: a message over the dimmed screen.
#pragma once

#include "screens/screen.hpp"
#include "stage/animator.hpp"

namespace bingo::overlay {

// Above every draw order that a screen uses for itself.
inline constexpr int noticeDrawOrder = 100;

struct Notice {
    Ref<Object> root;
    Ref<Object> panel;
    Ref<Label> message;
};

// Invisible until its entrance plays.
Notice addNotice(const Screen& screen, std::string name);
AnimatorState& addEntrance(Animator& animator, const Notice& notice, std::string state);

}  // namespace bingo::overlay
