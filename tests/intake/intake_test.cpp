/*
 * Feeds match documents, whole and damaged, to LoadingData and checks what ends up in its static
 * stores. Most tests build a small document with document(), alter it through header() and step(),
 * and pass it to read(), which reports whether the reading completed. The stores outlive a single
 * reading, so several tests read twice to show that a shorter match leaves nothing behind and that
 * a broken document changes nothing. The last tests try hostile texts and systematic damage, where
 * the rule is that a reading either completes or asks for a retry.
 */
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "standin/documents.hpp"
#include "support/feed_screens.hpp"

namespace bingo {
namespace {

using Json = nlohmann::json;
using Edit = std::function<void(Json&)>;

// Row k of step n has the card id "n.k", and step n draws the ball n.
Json document(int balls, int rows, const std::string& id = "812") {
    Json draw = Json::object();
    for (int step = 1; step <= balls; ++step) {
        Json ranking = Json::array();
        // The upper-case ID_CARTELA is a decoy: taking keys without regard to case could store 7
        // in place of the card id.
        for (int row = 0; row < rows; ++row) {
            ranking.push_back({{"id_cartela", std::to_string(step) + "." + std::to_string(row)},
                               {"ID_CARTELA", 7},
                               {"b1", 4},
                               {"premio", "quadra"},
                               {"nome_pdv", "Bar do Zé"}});
        }
        draw["bola_" + std::to_string(step)] = {{"bola_corrente", step}, {"cartelas_rank", ranking}};
    }
    // The id is repeated in the match type and in a prize, so a test can tell which document those
    // values came from. Numbers appear both as text and as plain numbers, and both forms must be
    // read.
    const Json header{{"id_partida", id},          {"bola_acumulado", "40"},       {"total_cartelas", rows},
                      {"total_bolas_jogo", balls}, {"tipo_partida", "type " + id}, {"premio_quina_distribuido", id}};
    // The extra pair of braces makes "dados" an array with one object. Without it the initializer
    // would give a plain object.
    return {{"hora_atual", "2020-05-17 21:04:09"}, {"dados", {{{"partida", header}, {"cartelas", draw}}}}};
}

// Returns a reference into the document, so assigning to it or erasing from it changes the
// caller's copy.
Json& header(Json& json) {
    return json["dados"][0]["partida"];
}

Json& step(Json& json, int ordinal) {
    return json["dados"][0]["cartelas"]["bola_" + std::to_string(ordinal)];
}

// Steps are counted from 1 and the store from 0. Going through at() makes a wrong ordinal throw
// instead of reading beyond the store.
const ball0xList& stored(int ordinal) {
    return LoadingData::rodadaDataReceiver->bola.at(ordinal - 1);
}

// Whether the reading completed. It must have done that or asked for a retry, and never both.
bool read(const std::string& text) {
    LoadingData& feed = *LoadingData::Instance;
    // Both flags are cleared first, or one raised by an earlier reading would pass for the outcome
    // of this one.
    feed.can_Call_Json_Again = false;
    feed.LOBBY_ONLY_Entrar_Na_Partida_3 = false;
    feed.processJsonData(text);
    EXPECT_NE(feed.LOBBY_ONLY_Entrar_Na_Partida_3, feed.can_Call_Json_Again);
    return feed.LOBBY_ONLY_Entrar_Na_Partida_3;
}

TEST(Intake, StoresTheLargestGameAsTheServerPlayedIt) {
    // Prizes are given in centavos, so 60000 must come out as 600,00 and 7 as 0,07.
    const standin::Prizes prizes{{60000, 12345678, 123456789}, 100000050, 7, 0};
    const standin::Game game = standin::playGame(3, 4821, {.balls = 90, .prizes = prizes, .longVenueNames = true});
    FeedJourney tv(Scene_Lobby);
    ASSERT_TRUE(read(standin::matchDocument(game)));

    const valoresDasTabelas tables{
        "4821", "600,00", "123.456,78", "1.234.567,89", "1.000.000,50", std::to_string(game.accumulatedLimit), "0,07"};
    EXPECT_THAT(*LoadingData::valoresTablesReceiver, testing::ElementsAre(tables));
    // Goes through all the steps and ranking rows, because a slip in an index or a limit could
    // show only near the end of the store. Assertions stop at the first difference instead of
    // repeating it for the rest of the game.
    for (int ordinal = 1; ordinal <= ballCount; ++ordinal) {
        const standin::Step& played = game.steps.at(ordinal - 1);
        ASSERT_EQ(stored(ordinal).bola_corrente, played.ball);
        for (std::size_t row = 0; row < rankingRows; ++row) {
            const standin::Standing& standing = played.ranking.at(row);
            const standin::Card& card = game.cards[standing.card];
            const dadosRankingList& kept = stored(ordinal).cartelas_rank[row];
            ASSERT_EQ(kept.id_cartela, std::to_string(card.id));
            ASSERT_EQ(kept.nome_pdv, card.venue);
            // A prize text is stored exactly for the rows that have won.
            ASSERT_EQ(kept.premio.empty(), !standing.won);
            ASSERT_EQ(kept.cells.numbers, card.numbers);
            ASSERT_TRUE(std::ranges::equal(kept.cells.flags, standing.marks));
        }
    }
}

TEST(Intake, TakesNoMoreThanTheHeaderAndTheStoreAllow) {
    FeedJourney tv(Scene_Replay);
    // More is offered than may be taken: 25 rows where the store keeps 20, and five steps where
    // the header will announce four.
    Json json = document(5, 25);
    header(json)["total_bolas_jogo"] = 4;
    // Index 20 is the 21st row, just past what is stored, so a null there must not spoil the
    // reading.
    step(json, 2)["cartelas_rank"][20] = nullptr;
    ASSERT_TRUE(read(json.dump()));
    EXPECT_EQ(LoadingData::totalDeCartelas, 20);
    EXPECT_EQ(stored(4).cartelas_rank[19].id_cartela, "4.19");
    EXPECT_EQ(stored(5), ball0xList());

    // Nothing of the longer match may be left.
    header(json)["total_bolas_jogo"] = "3";
    // Fewer cards than before: rows 0 and 1 are filled, and row 2 must be back to its default
    // although the last match had written it.
    header(json)["total_cartelas"] = 2;
    ASSERT_TRUE(read(json.dump()));
    EXPECT_EQ(stored(3).cartelas_rank[1].id_cartela, "3.1");
    EXPECT_EQ(stored(3).cartelas_rank[2], dadosRankingList());
    EXPECT_EQ(stored(4), ball0xList());
}

TEST(Intake, ABallCountOfNoneGivesAnEmptyDrawAndAnAbsurdOneAllNinetySteps) {
    FeedJourney tv(Scene_Replay);
    Json json = document(90, 1);
    // A negative count and an enormous one both give the full 90 steps. Zero comes last on purpose
    // of the check: the 90th step is filled by then, so reading 0 there proves that it was
    // cleared.
    for (const auto& [total, lastBall] : {std::pair{-1, 90}, {2147483647, 90}, {0, 0}}) {
        header(json)["total_bolas_jogo"] = total;
        ASSERT_TRUE(read(json.dump()));
        EXPECT_EQ(stored(90).bola_corrente, lastBall);
    }
}

TEST(Intake, ShortRankingsAndBareRowsStillGiveTheirBalls) {
    FeedJourney tv(Scene_Lobby);
    // The header announces three rows, but the first two steps will have none and the third only
    // one. Only the fourth stays complete.
    Json json = document(4, 3);
    step(json, 1)["cartelas_rank"] = Json::array();
    step(json, 2)["cartelas_rank"] = Json::array();
    // The row has no card id and a null prize. Its single number b1 must still reach numbers[0],
    // with everything else left at the default.
    step(json, 3)["cartelas_rank"] = {{{"b1", 9}, {"premio", nullptr}}};
    ASSERT_TRUE(read(json.dump()));
    EXPECT_EQ(stored(1), ball0xList{.bola_corrente = 1});
    EXPECT_EQ(stored(2), ball0xList{.bola_corrente = 2});
    ball0xList bare{.bola_corrente = 3};
    bare.cartelas_rank[0].cells.numbers[0] = 9;
    EXPECT_EQ(stored(3), bare);
    EXPECT_EQ(stored(4).cartelas_rank[2].id_cartela, "4.2");
}

TEST(Intake, TakesTheFirstEntryWithCardsWholeAndAlone) {
    FeedJourney tv(Scene_Lobby);
    // An entry built with zero rows also announces zero cards, so it is passed over.
    Json json = document(3, 0, "no cards");
    json["dados"].push_back(document(90, 1, "first")["dados"][0]);
    json["dados"].push_back(document(90, 2, "second")["dados"][0]);
    ASSERT_TRUE(read(json.dump()));
    EXPECT_EQ(LoadingData::valoresTablesReceiver->at(0).idDoSorteio, "first");
    // The chosen entry has one row per step and the entry after it has two. An empty second row
    // shows that the two were not mixed.
    EXPECT_EQ(stored(90).cartelas_rank[1], dadosRankingList());
}

TEST(Intake, ABrokenDocumentAsksForARetryAndSpoilsNothing) {
    // Some damage sits at the very end, such as the null in the last row of step 90. A reader that
    // stored as it went would have overwritten nearly the whole match before meeting it.
    const std::map<std::string, Edit> damages{
        {"no dados", [](Json& json) { json.erase("dados"); }},
        {"empty dados", [](Json& json) { json["dados"] = Json::array(); }},
        {"null entry", [](Json& json) { json["dados"][0] = nullptr; }},
        {"no header", [](Json& json) { header(json) = nullptr; }},
        {"no id", [](Json& json) { header(json).erase("id_partida"); }},
        {"no time", [](Json& json) { json.erase("hora_atual"); }},
        {"short time", [](Json& json) { json["hora_atual"] = "2020-05-17 21:04:0"; }},
        {"bad time", [](Json& json) { json["hora_atual"] = "2020-05-17 21:x4:09"; }},
        {"no limit", [](Json& json) { header(json).erase("bola_acumulado"); }},
        {"bad limit", [](Json& json) { header(json)["bola_acumulado"] = "7a"; }},
        {"no cards", [](Json& json) { header(json)["total_cartelas"] = 0; }},
        {"negative cards", [](Json& json) { header(json)["total_cartelas"] = -3; }},
        {"no draw", [](Json& json) { json["dados"][0].erase("cartelas"); }},
        {"no step", [](Json& json) { step(json, 7) = nullptr; }},
        {"no ranking", [](Json& json) { step(json, 7).erase("cartelas_rank"); }},
        {"no such ball", [](Json& json) { step(json, 7)["bola_corrente"] = 91; }},
        {"null last row", [](Json& json) { step(json, 90)["cartelas_rank"][1] = nullptr; }},
    };
    FeedJourney tv(Scene_Lobby, lobbyState::scheduled);
    // The id and the time differ from those of the good document read later, so any value that
    // slips through from a broken one can be recognised.
    Json whole = document(90, 2, "999");
    whole["hora_atual"] = "2020-05-17 03:00:00";
    const auto readAllBroken = [&] {
        for (const auto& [name, damage] : damages) {
            Json json = whole;
            damage(json);
            EXPECT_FALSE(read(json.dump())) << name;
        }
    };
    // First round, with no match stored yet: the broken documents must not make the feed look
    // filled.
    readAllBroken();
    EXPECT_FALSE(LoadingData::preenchimentoEncerrado);

    ASSERT_TRUE(read(document(3, 4).dump()));
    // A full copy of the draw, compared as a whole after the second round. The other stored values
    // are checked one by one below.
    const auto before = std::make_unique<rodadasList>(*LoadingData::rodadaDataReceiver);
    readAllBroken();
    EXPECT_TRUE(LoadingData::preenchimentoEncerrado);
    EXPECT_TRUE(*LoadingData::rodadaDataReceiver == *before);
    EXPECT_EQ(LoadingData::valoresTablesReceiver->at(0).idDoSorteio, "812");
    EXPECT_EQ(LoadingData::quina_PremioDistribuido, "812,00");
    EXPECT_EQ(LoadingData::totalDeCartelas, 4);
    // 21:04:09 of the good document, in seconds since midnight. The broken ones that carry a time
    // of their own must not have replaced it.
    EXPECT_EQ(LoadingData::horarioAtualStatic, 21 * 3600 + 4 * 60 + 9);
    EXPECT_EQ(tv.feed().match_type, "type 812");
}

TEST(Intake, OnlyMissingRowsOfTheFirstStepAreReportedOnTheConsole) {
    // The reading fails for both steps, but only the first one leaves a line on the console.
    for (const int ordinal : {1, 2}) {
        FeedJourney tv(Scene_Lobby);
        Json json = document(2, 2);
        step(json, ordinal)["cartelas_rank"][0] = nullptr;
        EXPECT_FALSE(read(json.dump()));
        EXPECT_EQ(std::ranges::count(tv.console.lines, "PROBLEMA AO BAIXAR DADOS DA PARTIDA! NULL REFERENCE!"),
                  ordinal == 1 ? 1 : 0);
    }
}

TEST(Intake, OnlyALobbyThatKnowsOfAMatchTakesTheTimeOfDay) {
    struct Case {
        int screen;
        std::string_view state;
        std::string time;
        double seconds;
    };
    // The separators are not checked and neither are the ranges: 25:70:99 is taken as 90000 + 4200
    // + 99 = 94299 seconds. Where the time is not wanted, even one without a date does no harm and
    // the value stays 0.
    const std::vector<Case> cases{
        {1, lobbyState::scheduled, "2020-05-17T21x04y09.123", 21 * 3600 + 4 * 60 + 9},
        {3, lobbyState::running, "2020-05-17 25:70:99", 25 * 3600 + 70 * 60 + 99},
        {3, lobbyState::notRegistered, "21:04:09", 0},
        {7, lobbyState::running, "2020-05-17 21:04:09", 0},
    };
    for (const Case& expected : cases) {
        FeedJourney tv(expected.screen, expected.state);
        Json json = document(1, 1);
        json["hora_atual"] = expected.time;
        EXPECT_TRUE(read(json.dump()));
        EXPECT_EQ(LoadingData::horarioAtualStatic, expected.seconds) << expected.time;
    }
}

TEST(Intake, InAMatchScreenItKeepsTheRowCountAndSwitchesTheWatchdogOff) {
    FeedJourney tv(Scene_Lobby);
    ASSERT_TRUE(read(document(2, 2).dump()));
    tv.open(Scene_Partida);
    ASSERT_TRUE(read(document(2, 5).dump()));
    // The second document announces five cards, but the count of 2 taken in the lobby stays in
    // force.
    EXPECT_EQ(LoadingData::totalDeCartelas, 2);
    // The watchdog would otherwise return to the lobby although a match is now loaded.
    EXPECT_FALSE(ErrorDetection::Instance->enabled);
}

TEST(Intake, AbsurdTextsAskForARetry) {
    constexpr std::size_t huge = 1'000'000;
    std::string manyEntries = R"({"dados":[0)";
    while (manyEntries.size() < huge) manyEntries += ",0";
    FeedJourney tv(Scene_Replay);
    // Covers empty text, JSON of the wrong shape, invalid UTF-8, a number too large for a double,
    // a million levels of nesting and a list with hundreds of thousands of entries that are not
    // objects.
    for (const std::string& text : std::vector<std::string>{
             "", "null", "[]", "<html>502</html>", std::string(100, '\0'), "{\"dados\":\"\xFF\"}", R"({"dados":1e999})",
             std::string(huge, '[') + std::string(huge, ']'), std::string(huge, '9'), manyEntries + "]}"}) {
        // Only the first characters go into a failure message, as some of these texts are a
        // million characters or longer.
        EXPECT_FALSE(read(text)) << text.substr(0, 20);
    }
}

TEST(Intake, NoDamageToADocumentLeavesNeitherAMatchNorARetry) {
    FeedJourney tv(Scene_Lobby, lobbyState::running);
    const Json whole = document(2, 2);
    // Flattening gives a JSON pointer for each leaf value, so every leaf can be replaced in turn
    // without naming it.
    const Json leaves = whole.flatten();
    const Json strangers = Json::parse(R"([null, true, -1, 1e300, 4294967296, "", [], {}, [[null]]])");
    int completed = 0;
    for (const auto& leaf : leaves.items()) {
        for (const Json& stranger : strangers) {
            // A fresh copy for each replacement keeps the damage to one leaf at a time.
            Json json = whole;
            json[Json::json_pointer(leaf.key())] = stranger;
            // Completing and refusing are both acceptable here. The real check is inside read(),
            // which fails if both or neither happened.
            completed += read(json.dump()) ? 1 : 0;
        }
    }
    // Guards against a test that passes only because everything is refused.
    EXPECT_GT(completed, 0);

    const std::string text = whole.dump();
    // A proper prefix lacks at least the closing brace, so none of them is valid JSON.
    for (std::size_t length = 0; length < text.size(); ++length) EXPECT_FALSE(read(text.substr(0, length)));
}

}  // namespace
}  // namespace bingo
