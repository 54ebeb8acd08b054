#include "lobby/hand_over_watch.hpp"

#include "feed/loading_data.hpp"
#include "stage/stage.hpp"

namespace bingo {

void HandOverWatch::onFrame(double frameTime) {
    const LoadingData& feed = *LoadingData::Instance;
    if (feed.LOBBY_ONLY_Entrar_Na_Partida_3) {
        waited_ += frameTime;
    } else if (feed.JSONError_ResetScene_Timeout > 0) {
        retried_ += frameTime;
    }
    if (waited_ > patience || retried_ > patienceWithRetries) stage().openScreen(stage().screen());
}

}  // namespace bingo
