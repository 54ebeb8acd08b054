// The lobby's way into the replay selection.
#pragma once

#include "stage/component.hpp"

namespace bingo {

// Answers the key 1 and "Submit". A lobby also binds ChangeToReplayScene to a button, for touch.
class ReplayController : public Component {
public:
    void onFrame(double frameTime) override;

    void ChangeToReplayScene();
};

}  // namespace bingo
