// The state of the first-run wizard: the step it is at and the answers so far.
#pragma once

#include <string>

#include "feed/stored_values.hpp"
#include "stage/component.hpp"

namespace bingo {

enum class ConfigStep {
    country = 1,
    serverWord = 2,
    venueId = 3,
    interface = 4,
    quality = 5,
    summary = 6,
    confirmation = 9,
    idle = 999,
};

class ConfigController : public Component {
public:
    static inline Ref<ConfigController> Instance;

    ConfigStep Config_Step = ConfigStep::country;
    int Flag = 0;
    std::string Line;
    int BarID = 0;
    int Interface = 0;
    int Version = 0;
};

}  // namespace bingo
