/*
 * Writes each caption into its label and passes over those without one.
 */
#include "lobby/captions.hpp"

#include "stage/strings.hpp"

namespace bingo {

void LobbyLocalize::TranslateLobby() {
    for (const Caption* caption :
         {&noOngPhrase, &winners, &loadingInfoFromMatch, &loadingInfoFromQuadraWinner, &loadingInfoFromQuinaWinner,
          &loadingInfoFromCartelaWinner, &nextMatch, &nextMatch_Quadra, &nextMatch_Quina, &nextMatch_Cartela,
          &nextMatch_Donation, &highlightOfDay, &donationOf_Highlight1, &superMatch, &donationOf_Highlight2,
          &anticipated, &inDay}) {
        if (caption->label) caption->label->text = caption->text;
    }
    // The loop has already written this caption with its "NEWLINE" words still in it, so this line
    // must come after it.
    if (noOngPhrase.label) noOngPhrase.label->text = withLineBreaks(noOngPhrase.text, "NEWLINE");
}

}  // namespace bingo
