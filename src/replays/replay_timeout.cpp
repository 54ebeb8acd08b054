/*
 * Counts down while a replay request is pending and shows the error when the time is used up.
 */
#include "replays/replay_timeout.hpp"

#include "feed/error_overlay.hpp"
#include "feed/match_feed.hpp"
#include "replays/replay_table.hpp"

namespace bingo {

void ReplayTimeout::onFrame(double frameTime) {
    if (!startCounting) return;
    // Clearing startCounting only pauses the count. Nothing here refills it, so a later start
    // continues from what is left.
    if (countToTimeout > 0) {
        countToTimeout -= frameTime;
        return;
    }
    ReplayTableEvents::Instance->knobFeedback->color = LoadingData::Instance->knobColor_LobbyError;
    ReplayTableEvents::Instance->loadingIcon->active = false;
    ErrorScreen_Controller::Instance->ErrorScreen_Situation_Replay();
    enabled = false;
}

}  // namespace bingo
