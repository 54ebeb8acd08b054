// The start of a television: a configured one goes straight to its screen, any other stays to be set up.
#pragma once

#include <optional>

#include "stage/animator.hpp"

namespace bingo {

// The screen that an interface ("GRAPH") and a quality ("VER") begin with; none for a pair that means nothing.
std::optional<int> screenForDisplay(int interface, int quality);

class DetectPrefs : public Component {
public:
    void onStart() override;

    bool DEFINIR_TV_TRUE = false;
    // Enabled only when the device stays on this screen.
    Ref<Animator> Fade_Screen;
};

}  // namespace bingo
