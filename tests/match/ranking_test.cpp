#include "match/hand_made_match.hpp"
#include "match/missing_numbers.hpp"

namespace bingo {
namespace {

using testing::ElementsAre;

std::vector<std::string> slotsOfBar(std::size_t bar) {
    std::vector<std::string> texts;
    for (const Ref<Label>& slot : UpdateBarRankings::Instance->bar_MissingNumbers[bar]) texts.push_back(slot->text);
    return texts;
}

TEST(MissingNumbers, AreThoseOfTheRowWithMostMarksAndATieGoesUp) {
    struct Case {
        std::array<int, cardCells> flags;
        std::string_view label;
        std::vector<int> missing;
    };
    const std::vector<Case> cases{
        {{}, "SU", {1, 2, 3, 4, 5}},
        {{1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0}, "SU", {2, 4, 5}},
        {{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}, "SU", {1, 3, 4, 5}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, "CE", {6, 7, 8, 9}},
        {{1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1}, "IN", {}},
        // A mark of 2 is neither drawn nor missing.
        {{2, 2, 2, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0}, "CE", {8, 9, 10}},
    };
    for (const Case& one : cases) {
        const BestRow row = bestRow({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, one.flags});
        EXPECT_EQ(row.label, one.label);
        EXPECT_EQ(row.missing, one.missing);
    }
}

TEST(Ranking, ShowsTheFirstEntryUnmarkedBeforeTheFirstBallIsCalled) {
    HandMadeMatch match(rig::Layout::cloud);
    rodadasList& draw = drawOf({1, 2}, 2);
    draw.bola[0].cartelas_rank[0].cells.flags[0] = 1;
    draw.bola[1].cartelas_rank[0].nome_pdv = "Later";
    draw.bola[1].cartelas_rank[2] = {.id_cartela = "7", .cells = {}, .premio = "", .nome_pdv = "Newcomer"};
    match.open(40);
    match.advance(2);
    const UpdateBarRankings& ranking = match.ranking();
    EXPECT_EQ(ranking.rankings[89].get(), &draw.bola[89]);
    EXPECT_EQ(ranking.cartela[0].title->text, "100-Bar 0");
    EXPECT_EQ(ranking.cartela[0].cells[0]->color, ranking.celula_Desativada_Cor);
    EXPECT_FALSE(ranking.barRank[2]->object().active);
    EXPECT_THAT(match.texts(), testing::Not(testing::Contains("0"))) << "a blank card shows no zeros";

    match.playTo(2);
    EXPECT_TRUE(match.waitForText("Newcomer", 1));
}

TEST(Ranking, ShowsTheBarOfACardThatHasAVenueOrAnIdAlone) {
    HandMadeMatch match(rig::Layout::cloud);
    auto& rows = drawOf({1, 2}).bola[0].cartelas_rank;
    rows[4].id_cartela.clear();
    rows[5].nome_pdv.clear();
    match.open();
    match.playTo(1);
    EXPECT_THAT(match.texts(), testing::IsSupersetOf({"Bar 4", "105"}));
}

TEST(Ranking, ColoursOnlyMarkedCellsAndTheCurrentBallOnlyInTheCloudLayout) {
    for (const rig::Layout layout : bothLayouts) {
        HandMadeMatch match(layout);
        auto& rows = drawOf({11, 90}).bola[0].cartelas_rank;
        rows[0].cells.flags = {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        match.open();
        match.playTo(1);
        const UpdateBarRankings& ranking = match.ranking();
        const auto& cells = ranking.cartela[0].cells;
        EXPECT_EQ(cells[0]->color, ranking.celula_Ativada_Cor);
        EXPECT_EQ(cells[1]->color, ranking.celula_Desativada_Cor);
        EXPECT_EQ(cells[10]->color,
                  layout == rig::Layout::cloud ? ranking.celula_Ativada_Atual_Cor : ranking.celula_Ativada_Cor);
        EXPECT_EQ(ranking.cartela[1].cells[0]->color, ranking.celula_Desativada_Cor) << "holds 11, but unmarked";
    }
}

TEST(Ranking, AnswersTheDebugKeysAndTheSingleLabelRefresh) {
    HandMadeMatch match(rig::Layout::classic);
    rodadasList& draw = drawOf({1, 2, 3, 4});
    match.open();
    match.playTo(3);
    const std::vector<std::string> missing = slotsOfBar(0);
    dadosRankingList& leader = draw.bola[2].cartelas_rank[0];
    leader.nome_pdv = "Changed";
    leader.cells.numbers[0] = 77;

    match.ranking().rankings = {};
    match.press(Key::u);
    EXPECT_EQ(match.ranking().barRank[0]->text, "100 Bar 0");
    match.press(Key::i);
    EXPECT_EQ(match.ranking().barRank[0]->text, "100 Changed");
    EXPECT_EQ(slotsOfBar(0), missing);

    match.ranking().UpdateCartelasRanking();
    EXPECT_EQ(match.ranking().cartela[0].numbers[2]->text, "77");
    match.draw().actualBall = 16;
    EXPECT_THROW(match.ranking().UpdateCartelasRanking(), std::out_of_range);
}

TEST(Ranking, TurnsToTheWholeCardWithTheBallAfterTheKina) {
    HandMadeMatch match(rig::Layout::cloud);
    rodadasList& draw = drawOf({1, 2, 3, 4});
    draw.bola[0].cartelas_rank[0].premio = draw.bola[1].cartelas_rank[0].premio = "x";
    for (ball0xList& step : draw.bola) step.cartelas_rank[0].cells.flags = {1, 0, 1, 1, 0, 0, 1};
    match.open();
    ASSERT_TRUE(match.advanceUntil([&] { return match.timesPlayed("match/prize-kina") > 0; }, 30));
    EXPECT_THAT(slotsOfBar(0), ElementsAre("2", "5", "SU", "", "", ""));
    EXPECT_FALSE(match.ranking().bar_MissingNumbers[0][3]->object().parent()->get<Image>()->enabled);
    match.playTo(3);
    EXPECT_THAT(slotsOfBar(0), ElementsAre("2", "5", "6", "8", "9", "10"));
    EXPECT_THAT(slotsOfBar(6), testing::Each("")) << "no card holds that place";
}

}  // namespace
}  // namespace bingo
