// The real match screen over a match that the test makes by hand, for draws that a sound server never sends.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "feed/match_feed.hpp"
#include "feed/screen_numbers.hpp"
#include "match/draw_state.hpp"
#include "match/prizes.hpp"
#include "match/rankings.hpp"
#include "support/journey.hpp"

namespace bingo {

inline constexpr auto bothLayouts = {rig::Layout::classic, rig::Layout::cloud};

// Card n is "10n" of "Bar n", and holds fifteen numbers in a row from 10n + 1 on. Nothing is marked and nobody wins.
inline rodadasList& drawOf(const std::vector<int>& balls, std::size_t cards = 6) {
    rodadasList& draw = *LoadingData::rodadaDataReceiver;
    for (std::size_t step = 0; step < balls.size(); ++step) {
        draw.bola[step].bola_corrente = balls[step];
        for (std::size_t card = 0; card < cards; ++card) {
            dadosRankingList& row = draw.bola[step].cartelas_rank[card];
            row.id_cartela = "10" + std::to_string(card);
            row.nome_pdv = "Bar " + std::to_string(card);
            std::ranges::generate(row.cells.numbers,
                                  [number = 10 * static_cast<int>(card)]() mutable { return ++number; });
        }
    }
    return draw;
}

class HandMadeMatch : public Journey {
public:
    explicit HandMadeMatch(rig::Layout layout)
        : Journey({.settings = {{"GRAPH", layout == rig::Layout::cloud ? 1 : 2}}, .frameTime = 1.0 / 20}) {}

    // Opens the screen on whatever drawOf has made.
    void open(int accumulatedLimit = 0, int number = Scene_Partida) {
        *LoadingData::valoresTablesReceiver = {
            {"812", "1,00", "2,00", "3,00", "4,00", std::to_string(accumulatedLimit), "5,00"}};
        stage().openScreen(number);
        frame(frameTime);
    }

    // Until the ball of that ordinal has been called.
    void playTo(int ordinal) {
        ASSERT_TRUE(advanceUntil([&] { return timesPlayed("numbers/") >= ordinal; }, 15.0 * ordinal));
    }

    int timesPlayed(std::string_view prefix) const {
        const auto begins = [&](const auto& sound) { return sound.clip.starts_with(prefix); };
        return static_cast<int>(std::ranges::count_if(audio.played, begins));
    }

    static BallJourney& draw() { return *BallJourney::Instance; }
    static DetectandoPremios& prizes() { return *DetectandoPremios::Instance; }
    static UpdateBarRankings& ranking() { return *UpdateBarRankings::Instance; }
};

}  // namespace bingo
