#include "lobby/hand_over_watch.hpp"

#include "feed/loading_data.hpp"
#include "stage/stage.hpp"

namespace bingo {

void HandOverWatch::onFrame(double frameTime) {
    if (!LoadingData::Instance->LOBBY_ONLY_Entrar_Na_Partida_3) return;
    waited_ += frameTime;
    if (waited_ > patience) stage().openScreen(stage().screen());
}

}  // namespace bingo
