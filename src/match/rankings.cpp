/*
 * Shows the feed's ranking for the current ball; only the missing numbers are worked out on this
 * side, by missingNumbers and bestRow. CriandoRankings has to fill the store first: until then the
 * entries are null, and the refreshing methods leave the bars and cards as they are, while
 * UpdateWinnerCards throws. UpdateBarRankingsList then does the work of a ball and hands the count
 * of winners to DetectandoPremios. UpdateMissingNumbers is a separate call, whose phase
 * DetectandoPremios switches once the kina window is filled.
 */
#include "match/rankings.hpp"

#include <algorithm>

#include "feed/match_feed.hpp"
#include "match/draw_state.hpp"
#include "match/missing_numbers.hpp"
#include "stage/stage.hpp"

namespace bingo {
namespace {

bool hasWon(const dadosRankingList& row) {
    return !row.premio.empty();
}

std::string cardTitle(const dadosRankingList& row) {
    return row.id_cartela + "-" + row.nome_pdv;
}

void writeNumbers(const UpdateBarRankings::CardGrid& grid, const CardCells& card) {
    for (std::size_t cell = 0; cell < cardCells; ++cell) grid.numbers[cell]->text = std::to_string(card.numbers[cell]);
}

void clear(const UpdateBarRankings::Slots& slots) {
    for (const Ref<Label>& slot : slots) slot->text.clear();
}

}  // namespace

void UpdateBarRankings::onFrame(double /*frameTime*/) {
    if (stage().pressed(Key::u)) CriandoRankings();
    if (stage().pressed(Key::i)) UpdateBarRankingsList();
}

void UpdateBarRankings::CriandoRankings() {
    const std::shared_ptr<rodadasList>& store = LoadingData::Instance->rodadaData;
    // Each pointer aims at one entry but shares ownership of the whole record, so the entries stay
    // valid even if the feed later puts another record in its place.
    for (std::size_t step = 0; step < rankings.size(); ++step) rankings[step] = {store, &store->bola[step]};
    // Later calls stop here: they renew the pointers but draw nothing.
    if (atualizarRodadaOnStart != 0) return;
    UpdateBarRankingsList_AtStart();
    atualizarRodadaOnStart = 1;
}

void UpdateBarRankings::UpdateBarRankingsList_AtStart() {
    // Indexes by actualBall itself, without the step back that currentEntry takes. At 0 this finds
    // entry 0, where currentEntry would look for -1 and give null.
    const ball0xList* step = entry(BallJourney::Instance->actualBall);
    if (!step) return;
    writeBars(*step);
    // Bars without a venue are hidden, apart from the first, which stays on. UpdateBarRankingsList
    // shows a bar again once it has a text.
    for (std::size_t bar = 1; Cloud_Version && bar < cloudBars; ++bar) {
        if (barRank[bar]->text.empty()) barRank[bar]->object().active = false;
    }
    writeLeadingCards(*step);
}

void UpdateBarRankings::UpdateBarRankingsList() {
    const ball0xList* step = currentEntry();
    if (!step) return;
    writeBars(*step);
    for (std::size_t bar = 1; Cloud_Version && bar < cloudBars; ++bar) {
        if (!barRank[bar]->text.empty()) barRank[bar]->object().active = true;
    }

    const auto& rows = step->cartelas_rank;
    // Only the first six rows are looked at, as the window has six cards, so the count never
    // exceeds mostWinners.
    const auto winners = std::count_if(rows.begin(), rows.begin() + DetectandoPremios::mostWinners, hasWon);
    DetectandoPremios::Instance->qtdPremiosNaRodada = static_cast<int>(winners);
    if (winners > 0) UpdateWinnerCards(BallJourney::Instance->actualBall - 1);

    writeLeadingCards(*step);
    for (std::size_t card = 0; card < leadingCards; ++card) {
        // The start state writes the numbers without touching the cell colours; the marks are
        // painted from here.
        colorCells(cartela[card], rows[card].cells, step->bola_corrente);
    }
}

void UpdateBarRankings::UpdateWinnerCards(int index) {
    const ball0xList* step = entry(index);
    if (!step) throw std::out_of_range("no ranking for the winner cards");
    // The window shows as many cards as there are winners, and a row that lost may stand between two that won.
    std::vector rows(step->cartelas_rank.begin(), step->cartelas_rank.begin() + DetectandoPremios::mostWinners);
    // Works on a copy, since the record is shared and const. If rows 0 and 2 won, the order
    // becomes 0, 2, 1, 3, 4, 5; the rows that lost are still written, to the cards behind the
    // winners.
    std::stable_partition(rows.begin(), rows.end(), hasWon);

    for (std::size_t card = 0; card < rows.size(); ++card) {
        const CardGrid& grid = cartela_Prize[card];
        const dadosRankingList& row = rows[card];
        if (DetectandoPremios::Instance->Cloud_Version) {
            grid.title->text = " GANHADOR: " + row.nome_pdv;
            grid.id->text = "CARTELA: " + row.id_cartela;
        } else {
            grid.title->text = cardTitle(row);
        }
        writeNumbers(grid, row.cells);
        colorCells(grid, row.cells, step->bola_corrente);
    }
}

void UpdateBarRankings::UpdateCartelasRanking() {
    const ball0xList* step = currentEntry();
    if (!step) return;
    const auto label = static_cast<std::size_t>(BallJourney::Instance->actualBall - 1);
    cartela.front().numbers.at(label)->text = std::to_string(step->cartelas_rank.front().cells.numbers.front());
}

void UpdateBarRankings::ProcurandoRestantesDaCartelaInteira(const Slots& slots, std::size_t rankeado) {
    // Clearing first matters when there are fewer missing numbers than last time, or no card at
    // all: the slots left over must not keep old numbers.
    clear(slots);
    if (const CardCells* card = currentCard(rankeado)) {
        const std::vector<int> missing = missingNumbers(*card);
        // Missing numbers beyond the last slot are dropped, so early in a match the list may be
        // cut short.
        for (std::size_t slot = 0; slot < std::min(slots.size(), missing.size()); ++slot) {
            slots[slot]->text = std::to_string(missing[slot]);
        }
    }
    showFilledSlots(slots);
}

void UpdateBarRankings::DefinindoLinhaDeNumerosFaltantes(const Slots& slots, std::size_t rankeado) {
    clear(slots);
    if (!currentEntry()) return;
    if (const CardCells* card = currentCard(rankeado)) {
        // In the cloud layout the label's slot is counted from the end. With six slots for a row
        // of five, three marked numbers put it at 6 - 1 - 3 = 2, right behind the two missing ones
        // in slots 0 and 1.
        const BestRow row = bestRow(*card);
        // The label follows the numbers in the cloud layout, and leads them in the classic one.
        slots.at(Cloud_Version ? slots.size() - 1 - static_cast<std::size_t>(row.marked) : 0)->text = row.label;
        std::size_t slot = Cloud_Version ? 0 : 1;
        // The bounds check throws if a bar has too few slots for the row, unlike the whole-card
        // list, which is cut.
        for (const int number : row.missing) slots.at(slot++)->text = std::to_string(number);
    }
    showFilledSlots(slots);
}

void UpdateBarRankings::UpdateMissingNumbers() {
    for (std::size_t bar = 0; bar < barCount(); ++bar) {
        if (procurandoCartelaCheia == Phase::wholeCard) {
            ProcurandoRestantesDaCartelaInteira(bar_MissingNumbers[bar], bar);
        } else {
            DefinindoLinhaDeNumerosFaltantes(bar_MissingNumbers[bar], bar);
        }
    }
}

const ball0xList* UpdateBarRankings::entry(int index) const {
    return index >= 0 && index < ballCount ? rankings[static_cast<std::size_t>(index)].get() : nullptr;
}

const ball0xList* UpdateBarRankings::currentEntry() const {
    // Ball n has its ranking in entry n - 1. Before the first ball the index is -1, for which
    // entry gives null, so callers need no check of their own.
    return entry(BallJourney::Instance->actualBall - 1);
}

// Null for a position that no card fills, which misses nothing rather than a row of zeros.
const CardCells* UpdateBarRankings::currentCard(std::size_t position) const {
    const ball0xList* step = currentEntry();
    if (!step) return nullptr;
    const CardCells& card = step->cartelas_rank.at(position).cells;
    return card == CardCells{} ? nullptr : &card;
}

void UpdateBarRankings::writeBars(const ball0xList& step) const {
    for (std::size_t bar = 0; bar < barCount(); ++bar) {
        const dadosRankingList& row = step.cartelas_rank[bar];
        if (Cloud_Version) barRank_ID[bar]->text = row.id_cartela;
        barRank[bar]->text = Cloud_Version ? row.nome_pdv : row.id_cartela + " " + row.nome_pdv;
    }
}

void UpdateBarRankings::writeLeadingCards(const ball0xList& step) const {
    for (std::size_t card = 0; card < leadingCards; ++card) {
        cartela[card].title->text = cardTitle(step.cartelas_rank[card]);
        writeNumbers(cartela[card], step.cartelas_rank[card].cells);
    }
}

void UpdateBarRankings::colorCells(const CardGrid& grid, const CardCells& card, int ball) const {
    for (std::size_t index = 0; index < cardCells; ++index) {
        Image& cell = *grid.cells[index];
        const bool marked = card.flags[index] == 1;
        cell.color = marked ? celula_Ativada_Cor : celula_Desativada_Cor;
        cell.object().childAt(0).get<Label>()->color = marked ? celula_Texto_Cor_Ativado : celula_Texto_Cor_Desativado;
        // Has to follow the general colouring, which it overrides: the ball just drawn stands out,
        // but only where the feed has flagged the cell as marked.
        if (marked && Cloud_Version && card.numbers[index] == ball) cell.color = celula_Ativada_Atual_Cor;
    }
}

void UpdateBarRankings::showFilledSlots(const Slots& slots) const {
    if (!Cloud_Version) return;
    for (const Ref<Label>& slot : slots) slot->object().parent()->get<Image>()->enabled = !slot->text.empty();
}

}  // namespace bingo
