#include "standin/game.hpp"

#include <algorithm>
#include <string_view>

#include "standin/deal.hpp"

namespace bingo::standin {
namespace {

constexpr Centavos real = 100;
constexpr int superDrawFactor = 10;

constexpr auto venues = std::to_array<std::string_view>(
    {"Bar do Zé", "Boteco da Praça", "Bar São João", "Cantinho da Vila", "Bar da Estação", "Recanto Mineiro",
     "Bar do Tião", "Esquina do Samba", "Bar Dona Cida", "Toca do Siri", "Bar Três Irmãos", "Ponto Certo",
     "Bar do Alemão", "Sabor da Roça", "Bar Beira-Rio", "Quiosque Maré"});

constexpr auto longVenues = std::to_array<std::string_view>(
    {"Bar e Restaurante Nossa Senhora da Conceição Aparecida", "Churrascaria e Petiscaria Recanto dos Amigos do Sertão",
     "ASSOCIAÇÃO RECREATIVA DOS MORADORES DO MORRO DO MACAÚBA", "Mercearia e Lanchonete Irmãos Gonçalves de Assunção"});

// Prizes have a stream of their own, so that they can be announced before the game is played.
Dice prizeDice(std::uint64_t seed, int id) {
    return {seed, 2 * static_cast<std::uint64_t>(id)};
}

Dice gameDice(std::uint64_t seed, int id) {
    return {seed, 2 * static_cast<std::uint64_t>(id) + 1};
}

std::vector<Card> sellCards(const Deal& deal, const GameWish& wish, Dice& dice) {
    std::vector<Card> cards;
    int id = wish.sixDigitCardIds ? dice.between(800'000, 900'000) : dice.between(1'000, 5'000);
    for (const Numbers& numbers : deal.cards) {
        id += dice.between(1, 19);
        cards.push_back({id, std::string(wish.longVenueNames ? dice.pick(longVenues) : dice.pick(venues)), numbers});
    }
    return cards;
}

// Higher is nearer to the tier. Its winners, having reached it, come out on top.
int nearness(const Standing& standing, Tier tier) {
    const auto rows = standing.marksByRow();
    const int marked = rows[0] + rows[1] + rows[2];
    return tier == keno ? marked : std::ranges::max(rows) * (cardCells + 1) + marked;
}

std::vector<Standing> rank(const Deal& deal, int ordinal, Tier tier) {
    std::vector<Standing> all(deal.cards.size());
    std::vector<std::pair<int, int>> order;
    for (int card = 0; card < std::ssize(all); ++card) {
        all[card].card = card;
        for (int cell = 0; cell < cardCells; ++cell) {
            all[card].marks[cell] = deal.ordinalOf[deal.cards[card][cell]] <= ordinal;
        }
        order.emplace_back(-nearness(all[card], tier), card);
    }
    std::ranges::sort(order);
    order.resize(std::min<std::size_t>(order.size(), rankingRows));

    std::vector<Standing> ranking;
    for (const auto& [distance, card] : order) {
        ranking.push_back(all[card]);
        ranking.back().won = deal.reaches(deal.cards[card], tier) == ordinal;
    }
    return ranking;
}

// No ball can settle two tiers: a row has four marks before it has five, and a card has a row before it is full.
void drawBalls(Game& game, const Deal& deal) {
    for (const Tier tier : tiers) {
        Win& win = game.wins[tier];
        while (win.cards.empty()) {
            win.ordinal = game.balls() + 1;
            game.steps.push_back({deal.draw[win.ordinal - 1], tier, rank(deal, win.ordinal, tier)});
            for (const Standing& standing : game.steps.back().ranking) {
                if (standing.won) win.cards.push_back(standing.card);
            }
        }
    }
}

int accumulatedLimit(Accumulated wish, int balls, Dice& dice) {
    if (wish == Accumulated::wonOnLastBall) return balls;
    if (wish == Accumulated::missedByOne) return balls - 1;
    return dice.between(50, 60);
}

void sharePrizes(Game& game) {
    for (const Tier tier : tiers) {
        const Centavos extra = tier == keno && game.accumulatedWon() ? game.prizes.accumulated : 0;
        game.wins[tier].share = (game.prizes.tier[tier] + extra) / std::ssize(game.wins[tier].cards);
    }
}

}  // namespace

std::array<int, cardRows> Standing::marksByRow() const {
    std::array<int, cardRows> rows{};
    for (int cell = 0; cell < cardCells; ++cell) rows[cell / cardColumns] += marks[cell] ? 1 : 0;
    return rows;
}

Prizes announcePrizes(std::uint64_t seed, int id, const GameWish& wish, bool superDraw) {
    if (wish.prizes) return *wish.prizes;
    Dice dice = prizeDice(seed, id);
    const Centavos base = 25 * real * dice.between(2, 10) * (superDraw ? superDrawFactor : 1);
    Prizes prizes;
    prizes.tier = {base, 2 * base, dice.between(6, 10) * base};
    prizes.accumulated = dice.between(8'000 * real, 25'000 * real);
    prizes.donation = real / 2 * dice.between(2, 6) * (superDraw ? superDrawFactor / 2 : 1);
    prizes.earlyDonation = prizes.donation * 4 / 5;
    return prizes;
}

Game playGame(std::uint64_t seed, int id, const GameWish& wish, bool superDraw) {
    Dice dice = gameDice(seed, id);
    const Deal deal = dealFor(wish, dice);
    Game game;
    game.id = id;
    game.superDraw = superDraw;
    game.prizes = announcePrizes(seed, id, wish, superDraw);
    game.cards = sellCards(deal, wish, dice);
    drawBalls(game, deal);
    game.accumulatedLimit = accumulatedLimit(wish.accumulated, game.balls(), dice);
    sharePrizes(game);
    return game;
}

Game playGame(const Recipe& recipe) {
    return playGame(recipe.seed, recipe.id, recipe.wish, recipe.superDraw);
}

}  // namespace bingo::standin
