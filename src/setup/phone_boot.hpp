// The start of the phone build: it stores whichever defaults are missing and opens the lobby, with no questions.
#pragma once

#include <string>

#include "stage/component.hpp"

namespace bingo {

class CelVerEvents : public Component {
public:
    void onStart() override;
    void onFrame(double frameTime) override;

    bool DEFINIR_CEL_TRUE = false;
    double goToLobbyAfterTime = 3;
    std::string serverCode;
    std::string cid;
    int flag = 0;
    int venueId = 0;

private:
    bool ready() const;
};

}  // namespace bingo
