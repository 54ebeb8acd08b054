// A whole game of bingo as plain data: the cards, the draw, the ranking after each ball and who won what.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bingo::standin {

using Centavos = std::int64_t;

inline constexpr int ballCount = 90;
inline constexpr int cardColumns = 5;
inline constexpr int cardRows = 3;
inline constexpr int cardCells = cardColumns * cardRows;
inline constexpr int rankingRows = 20;
// A display looks for winners in the first six rows of a ranking, so no tie is larger (but see GameWish::balls).
inline constexpr int mostWinners = 6;

// Four in a row, a whole row, the whole card. The values index the arrays below.
enum Tier { kuadra, kina, keno };
inline constexpr std::array<Tier, 3> tiers{kuadra, kina, keno};

struct Card {
    int id = 0;
    std::string venue;
    // Row by row; the first column holds 1 to 18, the second 19 to 36...
    std::array<int, cardCells> numbers{};
};

// One row of a ranking.
struct Standing {
    // Index into Game::cards.
    int card = 0;
    std::array<bool, cardCells> marks{};
    // On this very ball.
    bool won = false;

    std::array<int, cardRows> marksByRow() const;
};

struct Step {
    int ball = 0;
    Tier playedFor = kuadra;
    // Winners first, then the cards nearest to the tier; `rankingRows` at most.
    std::vector<Standing> ranking;
};

struct Win {
    // Won on this ball of the draw, counting from 1.
    int ordinal = 0;
    // Indices into Game::cards, in ranking order.
    std::vector<int> cards;
    // What each winner gets, rounded down. The Keno's includes a won accumulated prize.
    Centavos share = 0;
};

struct Prizes {
    std::array<Centavos, 3> tier{};
    Centavos accumulated = 0;
    Centavos donation = 0;
    Centavos earlyDonation = 0;

    bool operator==(const Prizes&) const = default;
};

// The widest amounts that a display must fit: 1.234.567,89 everywhere.
inline constexpr Centavos hugeAmount = 123'456'789;
inline constexpr Prizes hugePrizes{{hugeAmount, hugeAmount, hugeAmount}, hugeAmount, hugeAmount, hugeAmount};

struct Game {
    int id = 0;
    bool superDraw = false;
    Prizes prizes;
    // A Keno within this many balls wins the accumulated prize.
    int accumulatedLimit = 0;
    std::vector<Card> cards;
    // One a ball; the last is the Keno's.
    std::vector<Step> steps;
    std::array<Win, 3> wins;

    int balls() const { return static_cast<int>(steps.size()); }
    bool accumulatedWon() const { return balls() <= accumulatedLimit; }
};

enum class Accumulated { byChance, wonOnLastBall, missedByOne };

// What a test wants of a game. Whatever it leaves open falls to chance, and the game obeys the rules all the same.
struct GameWish {
    int cards = 200;
    // 15 to 90, or 0 for any (about 65). A game only lasts 90 balls when every card waits for the last one: all of
    // them then share the Keno, and there are no more cards than a ranking has rows.
    int balls = 0;
    // For each tier 1 to 6, or 0 for any.
    std::array<int, 3> winners{};
    Accumulated accumulated = Accumulated::byChance;
    std::optional<Prizes> prizes{};
    bool longVenueNames = false;
    bool sixDigitCardIds = false;

    bool operator==(const GameWish&) const = default;
};

// The same arguments always give the same game. Throws std::invalid_argument for a wish that no game can meet.
Game playGame(std::uint64_t seed, int id, const GameWish& wish = {}, bool superDraw = false);

// The arguments of playGame(), for a match that is to keep its game.
struct Recipe {
    std::uint64_t seed = 1;
    int id = 0;
    GameWish wish{};
    bool superDraw = false;

    bool operator==(const Recipe&) const = default;
};

Game playGame(const Recipe& recipe);

// The prizes of that game, without playing it.
Prizes announcePrizes(std::uint64_t seed, int id, const GameWish& wish = {}, bool superDraw = false);

}  // namespace bingo::standin
