// Keeps the accumulated prize's table running only for as long as that prize can be won.
#pragma once

#include "stage/component.hpp"

namespace bingo {

class AcumuladoTableFix : public Component {
public:
    // The cloud layout goes by the ball limit alone. The classic one also looks at what the leader misses, and plays
    // the heart-beat when that is little.
    void StoppingAcumuladoTable();

    bool Cloud_Version = false;
};

}  // namespace bingo
