// The lobby's fixed captions, kept in one place and written into their labels when the screen opens.
#pragma once

#include <string>

#include "stage/widgets.hpp"

namespace bingo {

class LobbyLocalize : public Component {
public:
    // A layout that has no place for a caption leaves its label out.
    struct Caption {
        std::string text;
        Ref<Label> label;
    };

    static inline Ref<LobbyLocalize> Instance;

    void onStart() override { TranslateLobby(); }
    void TranslateLobby();

    // In this one the word "NEWLINE" breaks the line.
    Caption noOngPhrase;
    Caption winners;
    Caption loadingInfoFromMatch;
    Caption loadingInfoFromQuadraWinner;
    Caption loadingInfoFromQuinaWinner;
    Caption loadingInfoFromCartelaWinner;
    Caption nextMatch;
    Caption nextMatch_Quadra;
    Caption nextMatch_Quina;
    Caption nextMatch_Cartela;
    Caption nextMatch_Donation;
    Caption highlightOfDay;
    Caption donationOf_Highlight1;
    Caption superMatch;
    Caption donationOf_Highlight2;
    Caption anticipated;
    Caption inDay;
};

}  // namespace bingo
