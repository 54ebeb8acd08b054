// The end of the first-run wizard: it sums up the answers, and then stores them or wipes the device.
#pragma once

#include <array>

#include "stage/widgets.hpp"

namespace bingo {

class ConfirmSettings : public Component {
public:
    static inline Ref<ConfirmSettings> Instance;
    void onFrame(double frameTime) override;
    // Stores the settings and opens the screen that they choose.
    void User_Touched_01();
    // Deletes every setting and starts again.
    void User_Touched_09();

    // By country number, from 1.
    std::array<Sprite, 4> flags;
    Ref<Label> Confirmation_Text;
    Ref<Image> chosenLanguage;

private:
    void writeSummary();
};

}  // namespace bingo
