#include "lobby/captions.hpp"

namespace bingo {

void LobbyLocalize::TranslateLobby() {
    for (const Caption* caption :
         {&noOngPhrase, &winners, &loadingInfoFromMatch, &loadingInfoFromQuadraWinner, &loadingInfoFromQuinaWinner,
          &loadingInfoFromCartelaWinner, &nextMatch, &nextMatch_Quadra, &nextMatch_Quina, &nextMatch_Cartela,
          &nextMatch_Donation, &highlightOfDay, &donationOf_Highlight1, &superMatch, &donationOf_Highlight2,
          &anticipated, &inDay}) {
        if (caption->label) caption->label->text = caption->text;
    }
    if (!noOngPhrase.label) return;

    constexpr std::string_view lineBreak = "NEWLINE";
    std::string& phrase = noOngPhrase.label->text;
    for (auto at = phrase.find(lineBreak); at != std::string::npos; at = phrase.find(lineBreak, at)) {
        phrase.replace(at, lineBreak.size(), "\n");
    }
}

}  // namespace bingo
