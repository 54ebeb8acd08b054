// Reloads a lobby that is about to leave for a match and never does.
#pragma once

#include "stage/component.hpp"

namespace bingo {

// In the final seconds the lobby no longer refreshes, and with complete data the match feed no longer retries. If the
// hand-over then does not come (the match was put off, or has a status that we do not know), nothing else would act.
class HandOverWatch : public Component {
public:
    void onFrame(double frameTime) override;

    // Seconds; well above the length of the closing countdown.
    double patience = 30;

private:
    // The feed would go on asking for a match that is no more until its retries run out, for five minutes or longer.
    Task reloadIfCalledOff();

    double waited_ = 0;
    double retried_ = 0;
};

}  // namespace bingo
