// Everything that shows the server's ranking: the bars with their missing numbers, the leading cards and the winners.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "feed/match_records.hpp"
#include "match/prizes.hpp"

namespace bingo {

class UpdateBarRankings : public Component {
public:
    static inline Ref<UpdateBarRankings> Instance;
    static constexpr std::size_t classicBars = 10;
    static constexpr std::size_t cloudBars = rankingRows;
    static constexpr std::size_t leadingCards = 3;

    // What the missing numbers are those of.
    enum class Phase { bestRow = 0, wholeCard = 1 };

    struct CardGrid {
        Ref<Label> title;
        // Only a winner's card in the cloud layout has one.
        Ref<Label> id;
        // Row by row. The label on a cell's first child takes the text colour.
        std::array<Ref<Label>, cardCells> numbers;
        std::array<Ref<Image>, cardCells> cells;
    };

    // In the cloud layout each slot's parent has an image, which shows while the slot has a text.
    using Slots = std::vector<Ref<Label>>;

    // The debug keys: U stores the rankings again, I refreshes the bars.
    void onFrame(double frameTime) override;

    // Takes the feed's rankings into the store and, the first time, shows the start state.
    void CriandoRankings();
    void UpdateBarRankingsList_AtStart();
    // The cards that won on that entry's ball come first, in their order.
    void UpdateWinnerCards(int index);
    // The bars, the count of winners, the winner cards and the leading cards, for the current ball.
    void UpdateBarRankingsList();
    void UpdateCartelasRanking();
    void ProcurandoRestantesDaCartelaInteira(const Slots& slots, std::size_t rankeado);
    void DefinindoLinhaDeNumerosFaltantes(const Slots& slots, std::size_t rankeado);
    void UpdateMissingNumbers();

    bool Cloud_Version = false;
    // 0 while the start state is still to be shown.
    int atualizarRodadaOnStart = 0;
    Color celula_Ativada_Atual_Cor;
    Color celula_Ativada_Cor;
    Color celula_Desativada_Cor;
    Color celula_Texto_Cor_Ativado;
    Color celula_Texto_Cor_Desativado;
    int numeroDeCelulasNaLinha = cardColumns;
    std::array<CardGrid, leadingCards> cartela;
    std::array<CardGrid, DetectandoPremios::mostWinners> cartela_Prize;
    // The classic layout has the first ten, with the id in front of the venue and no label of its own for it.
    std::array<Ref<Label>, cloudBars> barRank;
    std::array<Ref<Label>, cloudBars> barRank_ID;
    Phase procurandoCartelaCheia = Phase::bestRow;
    std::array<Slots, cloudBars> bar_MissingNumbers;
    // Entry k is the ranking after ball k + 1: the feed's own record, shared.
    std::array<std::shared_ptr<const ball0xList>, ballCount> rankings;

private:
    std::size_t barCount() const { return Cloud_Version ? cloudBars : classicBars; }
    // Null outside the store.
    const ball0xList* entry(int index) const;
    const ball0xList* currentEntry() const;
    const CardCells* currentCard(std::size_t position) const;

    void writeBars(const ball0xList& step) const;
    void writeLeadingCards(const ball0xList& step) const;
    void colorCells(const CardGrid& grid, const CardCells& card, int ball) const;
    void showFilledSlots(const Slots& slots) const;
};

}  // namespace bingo
