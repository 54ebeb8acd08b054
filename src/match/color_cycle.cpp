/*
 * Blends from the current colour to the next by elapsed time, stepping both indices when the time
 * is up.
 */
#include "match/color_cycle.hpp"

#include "stage/stage.hpp"
#include "stage/widgets.hpp"

namespace bingo {

void ColorLerper::onStart() {
    if (colors.size() < 2) stage().log("Need to setup colors array in inspector");
    // The check also keeps after() from dividing by a size of zero.
    if (!colors.empty()) nextIndex = after(currentIndex);
}

void ColorLerper::onFrame(double frameTime) {
    if (colors.empty()) return;
    timer += frameTime;
    if (timer > changeColourTime) {
        currentIndex = after(currentIndex);
        nextIndex = after(currentIndex);
        timer = 0;
    }
    object().get<Image>()->color = mix(colors.at(currentIndex), colors.at(nextIndex), timer / changeColourTime);
}

}  // namespace bingo
