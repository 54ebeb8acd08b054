/*
 * Compares the current scene with the start of each passage, so full screens lead to full screens
 * and light ones to light ones.
 */
#include "replays/routes.hpp"

#include "feed/navigation.hpp"
#include "stage/stage.hpp"

namespace bingo {

void follow(Stage& stage, const Route& route) {
    for (const Passage& passage : route) {
        if (passage.from == ResgateDeCenaAtual::Instance->actualScene) stage.openScreen(passage.to);
    }
}

}  // namespace bingo
