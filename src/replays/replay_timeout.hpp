// The time limit of a replay request, which is the only report of one that fails.
#pragma once

#include "stage/component.hpp"

namespace bingo {

// It fires at most once in a screen, and leaves the download running.
class ReplayTimeout : public Component {
public:
    static inline Ref<ReplayTimeout> Instance;

    void onFrame(double frameTime) override;

    double countToTimeout = 10;
    bool startCounting = false;
};

}  // namespace bingo
