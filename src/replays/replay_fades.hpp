// The fades into and out of the replay screens.
#pragma once

#include "stage/animator.hpp"

namespace bingo {

// Paints the image on its own object from one colour to another.
class ReplayFade : public Component {
public:
    void onStart() override;

    Ref<Image> screen_FadeOut;
    Color startingColor;
    Color endingColor;
    // The progress, 0 to 1.
    double timeToFade = 0;
    double fadeDuration = 1;

protected:
    // One frame of the fade. True when it has painted the ending colour.
    bool fade(double frameTime);
};

// Leaves a replay selection for the replay match or the lobby. The first request wins.
class Replay_ChangeScene : public ReplayFade {
public:
    static inline Ref<Replay_ChangeScene> Instance;

    void onFrame(double frameTime) override;

    void SetChangeSceneBool_Replay();
    void SetChangeSceneBool_Lobby_TV();
    // For the back button, which it also switches off.
    void SetChangeSceneBool_Lobby();

    bool startFadeToChangeScene_Replay = false;
    bool startFadeToChangeScene_Lobby = false;
    Ref<Animator> loadingMatch_Text;
};

// Uncovers a screen that is opening, then switches its object off.
class ReplayIntro_FadeOut : public ReplayFade {
public:
    void onFrame(double frameTime) override;
};

}  // namespace bingo
