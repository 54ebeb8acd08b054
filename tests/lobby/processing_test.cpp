// Hand-written documents, put through the real lobby.
#include <nlohmann/json.hpp>

#include "feed/match_feed.hpp"
#include "lobby/cloud_tables.hpp"
#include "lobby/countdown.hpp"
#include "lobby/featured_matches.hpp"
#include "lobby/lobby_feed.hpp"
#include "lobby/side_tab.hpp"
#include "lobby/winner_lines.hpp"
#include "lobby/winners.hpp"
#include "support/lobby.hpp"

namespace bingo {
namespace {

using Json = nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// The time is given as "21:00" and stored with seconds. The day price of 2.5 and the advance price
// of 2 differ, so a test can tell which one a panel shows.
Json match(const std::string& time) {
    return {
        {"status", "1"},        {"id_partida", 77},   {"data_partida", "14/03/2026"}, {"hora_partida", time + ":00"},
        {"premio_quadra", 10},  {"premio_quina", 20}, {"premio_cartela", 1234567.89}, {"valor_dia", 2.5},
        {"valor_antecipado", 2}};
}

// A prize of 0 means that the card did not win that tier. The date field carries match number, day
// and time, from which the header of the winners is made.
Json winner(int card, const std::string& venue, double quadra, double quina, double cartela) {
    return {{"data_partida", "76-14/03/26-19:50"},
            {"id_cartela", card},
            {"pdv", venue},
            {"premio_quadra", quadra},
            {"premio_quina", quina},
            {"premio_cartela", cartela}};
}

// The server never answers, so the lobby knows only what a test tells it.
class Processing : public testing::Test {
protected:
    explicit Processing(rig::Layout layout = rig::Layout::classic) : tv(lobbyWith({}, layout)) {
        tv.server.inject(standin::silent(), lobbyPath);
        // Ends what the lobby started while it opened, so that no pending task changes the flags
        // and labels a test looks at.
        feed().stopAllTasks();
    }

    static DownloadLobbyData& feed() { return *DownloadLobbyData::Instance; }
    static LateralTab_DataManipulation& tab() { return *LateralTab_DataManipulation::Instance; }
    // Returned by reference, so a test can also set the time left.
    static double& timeLeft() { return Timer_Controller::Instance->Tempo_Restante_ProximaPartida; }

    // The server's clock stands at 20:00, which puts a match at 21:00 exactly 3600 seconds away.
    // The text is made anew from the entry at each call, so a test edits the entry and then loads
    // or refreshes.
    std::string document() const {
        return Json{{"hora_atual_nuvem", "2026-03-14 20:00:00"}, {"dados", Json::array({entry})}}.dump();
    }
    void load() { feed().ProcessJson_LobbyData(document()); }
    void refresh() { feed().ProcessJson_LobbyData_Update(document()); }

    // What a label reads, one change after another.
    std::vector<std::string> turnsOf(const Label& label, std::size_t count) {
        // Starts with the text shown now and waits up to 12 seconds for each change. If the label
        // comes to rest the list stays shorter than asked for, which is how a test can show that
        // nothing more follows.
        std::vector<std::string> seen{label.text};
        while (seen.size() < count && tv.advanceUntil([&] { return label.text != seen.back(); }, 12)) {
            seen.push_back(label.text);
        }
        return seen;
    }

    // A place in the schedule without a match: the side tab stops at the first of these.
    const Json none{{"status", "false"}};
    Json entry{{"partida", {{"id_partida", 0}}}, {"proxima_partida", match("21:00")}, {"proxima_partida_2", none},
               {"proxima_partida_3", none},      {"proxima_partida_4", none},         {"proxima_partida_5", none},
               {"partida_destaque_1", none},     {"partida_destaque_2", none}};
    Journey tv;
};

// Runs the same set-up on the cloud layout, whose tables exist there instead of the classic
// panels.
class CloudProcessing : public Processing {
protected:
    CloudProcessing() : Processing(rig::Layout::cloud) {}
};

// Status "1" means scheduled whatever the link says. With "false", 0 means not registered and a
// positive number means running. A negative link or another spelling leaves the status text itself
// as the state.
TEST_F(Processing, TheStatusAndTheMatchLinkGiveTheState) {
    const std::tuple<const char*, int, std::string_view> cases[] = {
        {"1", 0, lobbyState::scheduled}, {"1", 5, lobbyState::scheduled}, {"false", 0, lobbyState::notRegistered},
        {"false", -1, "false"},          {"False", 5, "False"},           {"false", 7, lobbyState::running}};
    for (const auto& [status, id, state] : cases) {
        entry["proxima_partida"]["status"] = status;
        entry["partida"]["id_partida"] = id;
        load();
        EXPECT_EQ(feed().hasPartida, state) << status << id;
        EXPECT_FALSE(feed().fullLoadRetry.can_Call_Json_Again);
    }
}

TEST_F(Processing, TheSideTabCyclesUpToItsFirstGapAndARefreshStartsItAgain) {
    entry["proxima_partida_2"] = match("21:10");
    entry["proxima_partida_4"] = match("21:30");
    load();
    tv.advance(3);
    EXPECT_THAT(tv.texts(), IsSupersetOf({"14/03", "21:00", "$10,00", "$20,00", "$1.234.567,89", "$2,50"}));
    // The third place is empty, so the match at 21:30 in the fourth is not reached.
    EXPECT_THAT(turnsOf(*tab().TXT_Hora, 4), ElementsAre("21:00", "21:10", "21:00", "21:10"));

    entry["proxima_partida_3"] = match("21:20");
    entry["proxima_partida_5"] = match("21:40");
    refresh();
    EXPECT_THAT(turnsOf(*tab().TXT_Hora, 6), ElementsAre("21:00", "21:10", "21:20", "21:30", "21:40", "21:00"));
}

TEST_F(Processing, FurtherMatchesMayBeAbsentWhereTheyAreNotRead) {
    entry.erase("proxima_partida_3");
    // Set before the load, since it decides whether the missing third match counts as an error.
    feed().Not_Download_NextMatches = true;
    load();
    EXPECT_FALSE(feed().fullLoadRetry.can_Call_Json_Again);
    // Just the next match is left to show.
    EXPECT_EQ(tab().listPosition_Limit, 1U);
}

TEST_F(Processing, ARefreshWithoutAStatusRetriesAndGoesOnWithTheOldState) {
    load();
    entry["proxima_partida"] = match("21:05");
    entry["proxima_partida"].erase("status");
    refresh();
    EXPECT_TRUE(feed().refreshRetry.can_Call_Json_Again);
    // The new time is applied even though the missing status asks for a retry.
    EXPECT_EQ(tab().TXT_Hora->text, "21:05");
}

// A match on another day counts 86,460 seconds for the day, so 21:00 tomorrow is 3600 + 86,460
// away. The 6000 frames of a sixtieth of a second take off 100, and the narrow tolerance would
// expose rounding that adds up.
TEST_F(Processing, ALongWaitDoesNotDrift) {
    entry["proxima_partida"]["data_partida"] = "15/03/2026";
    load();
    tv.frame(0);
    for (int frame = 0; frame < 6000; ++frame) Timer_Controller::Instance->onFrame(1.0 / 60);
    EXPECT_NEAR(timeLeft(), 3600 + 86'460 - 100, 0.001);
}

// The jump back to 300 and the second pass through 55 must not announce again. Frames of zero
// length let the timer look at each value without running it down.
TEST_F(Processing, AnAnnouncementIsMadeOnceAndOnlyInsideItsWindow) {
    for (const double left : {121.1, 110.0, 60.0, 300.0, 55.0, 20.0}) {
        timeLeft() = left;
        tv.frame(0);
    }
    EXPECT_THAT(tv.clipsPlayed(), ElementsAre("lobby/one-minute"));
}

TEST_F(Processing, TheClassicCountdownRestsAtElevenUntilTheMatchHasCome) {
    // One minute after the server's clock, so 58 seconds on there would be 2 left if the countdown
    // did not rest.
    entry["proxima_partida"] = match("20:01");
    load();
    tv.advance(58);
    EXPECT_NEAR(timeLeft(), 11, 0.2);
    EXPECT_FALSE(Timer_Controller::Instance->Countdown_Timer->enabled);
    EXPECT_TRUE(curtainsAreOpen(tv));

    LoadingData::Instance->LOBBY_ONLY_Entrar_Na_Partida_3 = true;
    tv.advance(2.5);
    // From 11, two and a half seconds leave about 8.5, and the fraction is cut off.
    EXPECT_THAT(tv.texts(), Contains("08"));
    // As a reconnection would.
    load();
    // The reloaded document says 60 seconds again, yet the curtains must still close for the
    // match.
    tv.advance(2);
    EXPECT_FALSE(curtainsAreOpen(tv));
}

TEST_F(Processing, EachTierStepsThroughItsOwnWinners) {
    Json first = winner(11, "Bar A", 1234.56, 0, 0);
    // Three ways to write a flag: the text "1" and the number 1 light a cell, the text "true" does
    // not.
    first.update({{"b1", 7}, {"b1_flag", "1"}, {"i1", 21}, {"i1_flag", "true"}, {"b2", 9}, {"b2_flag", 1}});
    // The winner without a venue and the null entry are passed over, so cards 11 and 33 remain.
    entry["ganhadores_ultima_partida"] = {first, winner(22, "", 5, 0, 0), nullptr, winner(33, "Bar C", 5, 0, 900)};
    load();
    // A second load has to replace the winners, not add to them; the count of 2 below depends on
    // it.
    load();
    ASSERT_TRUE(tv.waitForText("Sorteio 76 - 14/03 - 19:50", 12));
    tv.advance(0.5);
    EXPECT_THAT(tv.texts(), IsSupersetOf({"Kuadra - $1.234,56", "[Kuadra] 11 - Bar A", "11 - Bar A", "Keno - $900,00",
                                          "Sem ganhador neste sorteio"}));
    const WinnerLine& line = HistoryFlux::Instance->quadra;
    // The cells run row by row, five to a row: b1 is cell 0, i1 is cell 1 and b2 is cell 5.
    const auto cell = [&](std::size_t index) { return std::pair(line.numbers[index]->text, line.flags[index]->color); };
    EXPECT_EQ(cell(0), std::pair(std::string("7"), rgb(0x00FF00)));
    EXPECT_EQ(cell(1), std::pair(std::string("21"), white));
    EXPECT_EQ(cell(5), std::pair(std::string("9"), rgb(0x00FF00)));
    // The document says nothing about this cell, so it keeps the plain colour.
    EXPECT_EQ(cell(14).second, white);
    EXPECT_EQ(HistoryFlux::Instance->quadraWinnersData.size(), 2U);

    // From now on the keno line carries "[Acum.]" before its winner.
    UpdateCartelaLine::Instance->acumulado = 1;
    EXPECT_THAT(turnsOf(*line.barPDV_Card, 3), ElementsAre("11 - Bar A", "33 - Bar C", "11 - Bar A"));
    EXPECT_TRUE(tv.shows("[Acum.] 33 - Bar C"));
}

TEST_F(Processing, TheWinnersStillTurnInLaterRoundsWithoutAPicture) {
    entry["ganhadores_ultima_partida"] = {winner(11, "Bar A", 5, 0, 0), winner(33, "Bar C", 5, 0, 0)};
    entry["partida_destaque_1"] = match("22:00");
    load();
    ASSERT_TRUE(tv.waitForText("DESTAQUE DO DIA", 45));
    ASSERT_TRUE(tv.waitForText("GANHADORES", 40));
    // Three texts in a row mean that the two winners change places in the second round too, not
    // just in the first.
    EXPECT_EQ(turnsOf(*HistoryFlux::Instance->quadra.barPDV_Card, 3).size(), 3U);

    // The charity panel has gone by now, and a late picture must not upset the cycle.
    entry["existe_imagem"] = true;
    load();
    EXPECT_TRUE(tv.waitForText("DESTAQUE DO DIA", 35));
    EXPECT_TRUE(tv.waitForText("GANHADORES", 37));
}

// The first match has its own heading and shows the day price alone; the second shows both prices
// and puts "Dia" before its date. The match at 23:30 would break the alternation below if it were
// read.
TEST_F(Processing, TwoFeaturedMatchesTakeTurnsAndAThirdIsIgnored) {
    entry["partida_destaque_1"] = match("22:00");
    entry["partida_destaque_2"] = match("23:00");
    entry["partida_destaque_3"] = match("23:30");
    load();
    ASSERT_TRUE(tv.waitForText("DESTAQUE DO DIA", 45));
    EXPECT_THAT(tv.texts(), IsSupersetOf({"Doação de:", "$2,50"}));
    EXPECT_FALSE(tv.shows("$2,00"));
    ASSERT_TRUE(tv.waitForText("SUPER PARTIDA", 11));
    EXPECT_THAT(tv.texts(), IsSupersetOf({"Antecipado:", "$2,00", "No Dia:"}));
    EXPECT_THAT(turnsOf(*PartidasDestaque_Controller::Instance->Dia_Tabela, 3),
                ElementsAre("Dia 14/03 - 23:00", "14/03 - 22:00", "Dia 14/03 - 23:00"));
}

// Nothing is featured at first, so the refresh alone has to bring up the second place while the
// first stays empty.
TEST_F(Processing, ALoneFeaturedMatchStaysUpAndFollowsTheDocument) {
    load();
    entry["partida_destaque_2"] = match("23:00");
    refresh();
    ASSERT_TRUE(tv.waitForText("Dia 14/03 - 23:00", 45));
    entry["partida_destaque_2"]["data_partida"] = "Hoje";
    refresh();
    // Three texts are asked for and two come: after the change of date the label rests, as no
    // other match takes a turn.
    EXPECT_THAT(turnsOf(*PartidasDestaque_Controller::Instance->Dia_Tabela, 3),
                ElementsAre("Dia 14/03 - 23:00", "Dia Hoje - 23:00"));
}

TEST_F(CloudProcessing, TheWinnersTableHasALineForEachTierThatACardWonAsFarAsTheyFit) {
    const auto lines = [] {
        std::vector<std::string> texts;
        // Unused lines stay in the table but are inactive, so they are left out. The cells are
        // card, tier with venue, and prize.
        for (const Ref<Object>& line : Cloud_WinnersLinesTable::Instance->Winner_Line) {
            const auto cell = [&](std::size_t index) { return line->childAt(index).get<Label>()->text; };
            if (line->activeInTree()) texts.push_back(cell(0) + "|" + cell(1) + "|" + cell(2));
        }
        return texts;
    };
    // Forty winners of the lowest tier are cut to nine lines, which leaves room for the two higher
    // tiers of card 22.
    entry["ganhadores_ultima_partida"] = std::vector(40, winner(11, "Bar A", 5, 0, 0));
    entry["ganhadores_ultima_partida"].push_back(winner(22, "Bar B", 0, 6, 7));
    load();
    ASSERT_TRUE(tv.waitForText("KUADRA (Bar A)", 12));
    std::vector<std::string> crowded(9, "11|KUADRA (Bar A)|5,00");
    crowded.insert(crowded.end(), {"22|KINA (Bar B)|6,00", "22|KENO (Bar B)|7,00"});
    EXPECT_EQ(lines(), crowded);

    entry["ganhadores_ultima_partida"] = {winner(11, "Bar A", 0, 0, 1500), winner(22, "Bar B", 5, 6, 0)};
    load();
    tv.advance(0.5);
    // The lines are ordered by tier and not by their place in the document, and card 22 gets one
    // for each tier it won.
    EXPECT_THAT(lines(), ElementsAre("22|KUADRA (Bar B)|5,00", "22|KINA (Bar B)|6,00", "11|KENO (Bar A)|1.500,00"));

    // Without the list the old lines must go and the invitation takes their place.
    entry.erase("ganhadores_ultima_partida");
    load();
    EXPECT_TRUE(tv.waitForText("O próximo pode ser você!", 0.5));
    EXPECT_FALSE(tv.shows("Bar A"));
}

TEST_F(CloudProcessing, TheNextMatchTableFollowsARefresh) {
    load();
    EXPECT_TRUE(tv.waitForText("SORTEIO: 77", 0.5));
    // The match number comes as text here and as a number before; both have to be read.
    entry["proxima_partida"].update({{"id_partida", "78"}, {"premio_quina", 33}});
    refresh();
    EXPECT_TRUE(tv.waitForText("SORTEIO: 78", 0.5));
    EXPECT_EQ(Cloud_ProximaPartidaTable::Instance->Kina_Valor_Premio->text, "$33,00");
}

}  // namespace
}  // namespace bingo
