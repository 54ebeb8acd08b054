// The form's country picker: a pile of flags that the up and down arrows slide under a border.
#pragma once

#include "stage/object.hpp"

namespace bingo {

class FlagsContainer : public Component {
public:
    static constexpr double flagSpacing = 450;

    void onFrame(double frameTime) override;
    // Chooses the country under the border, and removes the border and the picker's own object.
    void PressFlagButton();

    // The number of the last country.
    int actualMovementLimit = 1;
    Ref<Object> countrySelectorBorder;
    // At vertical position 0 for the first country, and lower for each further one.
    Ref<Object> flagsPile;
    int selectedFlag = 1;
    // Moves a second.
    double scrollSpeed = 1;
    double t = 0;
    bool isLerping = false;
    double startPos = 0;
    double endPos = 0;

private:
    void startMove(int countries);
    void slide(double frameTime);
};

}  // namespace bingo
