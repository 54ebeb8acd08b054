#include "replays/routes.hpp"

#include "stage/stage.hpp"

namespace bingo {

void follow(Stage& stage, const Route& route) {
    for (const Passage& passage : route) {
        if (passage.from == stage.screen()) stage.openScreen(passage.to);
    }
}

}  // namespace bingo
