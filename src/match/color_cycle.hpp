// Fades the image of its object through a list of colours, round and round.
#pragma once

#include <vector>

#include "stage/color.hpp"
#include "stage/component.hpp"

namespace bingo {

class ColorLerper : public Component {
public:
    void onStart() override;
    // Without any colour it leaves the image alone.
    void onFrame(double frameTime) override;

    std::vector<Color> colors;
    std::size_t currentIndex = 0;
    std::size_t nextIndex = 0;
    double changeColourTime = 1.5;
    double timer = 0;

private:
    std::size_t after(std::size_t index) const { return (index + 1) % colors.size(); }
};

}  // namespace bingo
