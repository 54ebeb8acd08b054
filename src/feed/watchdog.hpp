// The watchdog of a match screen: if the match never arrived, it says so and returns to the lobby.
#pragma once

#include <string>

#include "feed/anim.hpp"
#include "stage/animator.hpp"
#include "stage/widgets.hpp"

namespace bingo {

namespace anim {
inline constexpr int noticeRises = 1;
}  // namespace anim

// It needs an object of its own, which it removes once it has found the screen filled.
class ErrorDetection : public Component {
public:
    static inline Ref<ErrorDetection> Instance;

    void onStart() override;
    void onFrame(double frameTime) override;

    void DetectGameplayErrorScreen();
    // An event of the panel's timeline. The fourth call leaves the screen.
    void ChangeScene();

    // Each "_-_" is a line break.
    std::string errorScreenText_Localize;
    Ref<Label> errorScreenText;
    // Raises the panel.
    Ref<Animator> gameplay_ErrorScreen;
    // A text that reads "9.999.99" or "---" until the match fills it.
    Ref<Label> detectError;

    double timeout = 0;
    // The whole seconds left.
    int requestCall = 0;

private:
    int changeScene_ = 0;
};

}  // namespace bingo
