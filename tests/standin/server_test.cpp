/*
 * Asks a Server for its documents directly, without a network, and passes the time in seconds with
 * each request, so that hours of matches are checked without waiting. The tests compare the JSON
 * with fixed values and with what startsAt, endsAt and game say of the same match. Several change
 * the options between two requests: a change shows in the next reply, except in a match that is
 * already published, which keeps its game.
 */
#include "standin/server.hpp"

#include <cmath>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace bingo::standin {
namespace {

using nlohmann::json;

constexpr std::string_view current = "partida-corrente/25-1";

// The first element of `dados` in the reply. A body that is not JSON, or has no such element,
// throws and so fails the test.
json entryAt(Server& server, double now, std::string_view path = current) {
    return json::parse(server.handle(path, now).body).at("dados").at(0);
}

// Rounds, since an amount such as 411522.63 has no exact double and cutting off the fraction could
// lose a centavo.
Centavos centavos(const json& amount) {
    return std::llround(amount.get<double>() * 100);
}

TEST(Server, ReportsAMatchAsScheduledThenRunningThenOver) {
    Server server({.firstMatchIn = 100, .firstMatchId = 50, .game = {.balls = 40}});
    // Asked for after 100 seconds, the match starts at 120, which is 20:31:00 in the replies; time
    // 0 is therefore 20:29:00.
    ASSERT_EQ(server.startsAt(50), 120);
    const double end = server.endsAt(50);
    // An upper bound of 120 + 140 + 24 = 284, so the match is long over at the moment 400 below.
    EXPECT_LT(end, 120 + 40 * 3.5 + 3 * 8);

    struct Moment {
        double now;
        // Empty while a match runs.
        std::string next;
        // The id of the draw that the reply carries, 0 if it carries none.
        int draw;
        std::string winnersOf;
    };
    const std::string before = "49-14/03/2026-20:24:00";
    const std::string after = "50-14/03/2026-20:31:00";
    // Both sides of each change. The draw of 50 is there at 90, thirty seconds before its start,
    // outlasts its end and is gone by 400; that of 51 is there at 510, thirty seconds before 540.
    // The winners change only when a match ends.
    const std::vector<Moment> moments{{0, "20:31:00", 0, before},      {90, "20:31:00", 50, before},
                                      {119.9, "20:31:00", 50, before}, {120, "", 50, before},
                                      {end - 1, "", 50, before},       {end, "20:38:00", 50, after},
                                      {400, "20:38:00", 0, after},     {540 - 30, "20:38:00", 51, after}};
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.now);
        const json entry = entryAt(server, moment.now);
        EXPECT_EQ(entry["proxima_partida"]["status"], moment.next.empty() ? "false" : "1");
        // value() gives the empty string where the key is absent; operator[] on a const object
        // requires the key to exist.
        EXPECT_EQ(entry["proxima_partida"].value("hora_partida", ""), moment.next);
        EXPECT_EQ(entry["partida"]["id_partida"], moment.draw);
        EXPECT_EQ(entry.contains("cartelas"), moment.draw != 0);
        EXPECT_EQ(entry["ganhadores_ultima_partida"][0]["data_partida"], moment.winnersOf);
    }
}

TEST(Server, WritesTheGameThatItAnnounced) {
    Server server({.superEvery = 1, .game = {.cards = 4, .winners = {3, 3, 3}, .prizes = hugePrizes}});
    const int id = server.nextMatchId(0);
    const Game game = server.game(id);
    const json entry = entryAt(server, 50);
    EXPECT_EQ(entry["proxima_partida"]["tipo_partida"], "SUPER SORTEIO");
    EXPECT_EQ(entry["partida"]["tipo_partida"], "SUPER SORTEIO");
    // dump() compares the digits as written, not a double. Three winners share 1234567.89, which
    // is 411522.63 each with nothing left over.
    EXPECT_EQ(entry["partida"]["premio_quina"].dump(), "1234567.89");
    EXPECT_EQ(entry["partida"]["premio_quina_distribuido"].dump(), "411522.63");
    EXPECT_EQ(entry["partida"]["total_bolas_jogo"], game.balls());

    // Ordinals count from 1, as the keys `bola_1` and so on do, while steps is indexed from 0.
    const Step& step = game.steps[game.wins[kina].ordinal - 1];
    const json written = entry["cartelas"]["bola_" + std::to_string(game.wins[kina].ordinal)];
    EXPECT_EQ(written["bola_corrente"], step.ball);
    for (int row = 0; row < 4; ++row) {
        const json& standing = written["cartelas_rank"][row];
        const Card& card = game.cards[step.ranking[row].card];
        EXPECT_EQ(standing["id_cartela"], std::to_string(card.id));
        EXPECT_EQ(standing["nome_pdv"], card.venue);
        EXPECT_EQ(standing["g2"], card.numbers[8]);
        EXPECT_EQ(standing["g2_flag"], step.ranking[row].marks[8] ? 1 : 0);
        // Three winners were wished for, so the first three rows show a prize and the fourth an
        // empty text.
        EXPECT_EQ(!standing["premio"].get<std::string>().empty(), row < 3);
    }

    // With four cards, some won more than one tier: each still has one record, and every share is paid.
    const json winners = entryAt(server, server.endsAt(id))["ganhadores_ultima_partida"];
    EXPECT_LE(winners.size(), 4U);
    Centavos paid = 0;
    for (const json& winner : winners) paid += centavos(winner["premio_quadra"]) + centavos(winner["premio_quina"]);
    EXPECT_EQ(paid, 2 * hugeAmount);
}

TEST(Server, FollowsChangesOfItsOptions) {
    Server server({.start = {2026, 12, 31, 23, 58, 30}, .pastMatches = 0});
    EXPECT_EQ(entryAt(server, 0)["proxima_partida"]["data_partida"], "01/01/2027");
    EXPECT_TRUE(entryAt(server, 0)["ganhadores_ultima_partida"].empty());

    // The jump is added to the time of the request: 23:58:30 plus 100 seconds is 00:00:10 of the
    // next year.
    server.options().clockJump = 100;
    EXPECT_EQ(json::parse(server.handle(current, 0).body)["hora_atual_nuvem"], "2027-01-01 00:00:10");
    EXPECT_EQ(entryAt(server, 0)["partida"]["total_cartelas"], 200);
    // The running match keeps its game, the next follows the wish.
    server.options().game.cards = 3;
    EXPECT_EQ(entryAt(server, 0)["partida"]["total_cartelas"], 200);
    // Seven minutes is the distance between two matches, so this lands in the next one, whose game
    // was not yet fixed when the wish changed.
    server.options().clockJump += 7 * 60;
    EXPECT_EQ(entryAt(server, 0)["partida"]["total_cartelas"], 3);

    server.options().registered = false;
    EXPECT_EQ(entryAt(server, 0)["proxima_partida"]["status"], "false");
    EXPECT_EQ(entryAt(server, 0)["partida"]["id_partida"], 0);
}

TEST(Server, KeepsTheGameOfAPublishedMatchWhateverTheWishSaysLater) {
    Server server({.firstMatchIn = 100, .firstMatchId = 50, .game = {.balls = 20}});
    const double end = server.endsAt(50);
    // The parts of the reply that describe the draw itself, without the announcement and the
    // winners, which change as time goes on.
    const auto draw = [&](double now) {
        const json entry = entryAt(server, now);
        return json{entry["partida"], entry["bolas_sorteadas"], entry["cartelas"]};
    };
    // At 90 the match is published, thirty seconds before its start; from here on its game must
    // stay as it is.
    const json published = draw(90);
    const json announced = entryAt(server, 90)["proxima_partida"];
    ASSERT_EQ(published[0]["total_bolas_jogo"], 20);

    server.options().game = {.balls = 60, .prizes = hugePrizes, .longVenueNames = true};
    server.options().superEvery = 1;
    // Neither older draws, nor games asked for, nor the shedding of memory take the published game away.
    for (int id = 40; id < 50; ++id) EXPECT_EQ(server.handle("replay/" + std::to_string(id), 100).status, 200);
    for (int id = 51; id < 60; ++id) EXPECT_EQ(server.game(id).balls(), 60);
    server.shed();

    EXPECT_EQ(draw(100), published);
    EXPECT_EQ(entryAt(server, 100)["proxima_partida"], announced);
    EXPECT_EQ(draw(130), published);
    // The end follows from the game that was kept, so the wish for 60 balls must not move it.
    EXPECT_EQ(server.endsAt(50), end);
    EXPECT_EQ(entryAt(server, end - 1)["proxima_partida"]["status"], "false");
    const json over = entryAt(server, end);
    EXPECT_EQ(over["proxima_partida"]["status"], "1");
    EXPECT_EQ(over["ganhadores_ultima_partida"][0]["data_partida"], "50-14/03/2026-20:31:00");

    // The next match was not yet published, so it follows the wish.
    EXPECT_EQ(over["proxima_partida"]["id_partida"], "51");
    EXPECT_EQ(over["proxima_partida"]["tipo_partida"], "SUPER SORTEIO");
    EXPECT_EQ(over["proxima_partida"]["premio_quina"].dump(), "1234567.89");
    EXPECT_EQ(server.firstUnpublishedId(end), 51);
    EXPECT_EQ(server.drawnMatchId(540 - 30), 51);
    EXPECT_EQ(entryAt(server, 540 - 30)["partida"]["total_bolas_jogo"], 60);
    EXPECT_EQ(server.firstUnpublishedId(540 - 30), 52);
    // Match 51 is published by now but not over, so the winners are still those of 50.
    EXPECT_EQ(entryAt(server, 540 - 30)["ganhadores_ultima_partida"], over["ganhadores_ultima_partida"]);
}

TEST(Server, ReplaysOnlyFinishedDraws) {
    Server server({.firstMatchId = 50, .pastMatches = 2});
    EXPECT_EQ(entryAt(server, 0, "replay/48")["partida"]["id_partida"], 48);
    // With two past matches 47 is too old, 50 is not over at 70 and 51 is still to come. The
    // others are a number with a letter behind it, no number, one beyond a 32-bit int, and an
    // empty path.
    for (const char* path :
         {"replay/47", "replay/50", "replay/51", "replay/49x", "replay/", "replay/99999999999", ""}) {
        EXPECT_EQ(server.handle(path, 70).status, 404) << path;
    }
    EXPECT_EQ(server.handle("replay/50", server.endsAt(50)).status, 200);
}

TEST(Server, PublishesItsMediaUntilTheyAreWithdrawn) {
    Server server;
    for (const char* path : {"img/propaganda.png", "img/propaganda_2.png", "img/logo1.png", "img/logo2.png"}) {
        EXPECT_EQ(server.handle(path, 0).body.substr(0, 4), "\x89PNG") << path;
    }
    // An MP4 file opens with a box whose four-byte size stands before its type, hence position 4.
    EXPECT_EQ(server.handle("img/video.mp4", 0).body.find("ftyp"), 4U);

    server.options().video.exists = false;
    server.options().pictures[1].stamp = "newer";
    EXPECT_EQ(server.handle("img/video.mp4", 0).status, 404);
    EXPECT_EQ(entryAt(server, 0)["existe_video"], false);
    EXPECT_EQ(entryAt(server, 0)["ultima_atualizacao_2"], "newer");
}

TEST(Server, SpoilsOnlyTheRepliesItWasAskedTo) {
    Server server;
    // Two faults at once: this one matches by path and is spent after two replies, while the next
    // names neither path nor count and so delays every reply until the faults are cleared.
    server.inject(errorStatus(503), "replay/", 2);
    server.inject(slow(4));
    EXPECT_EQ(server.handle(current, 0).status, 200);
    for (const int status : {503, 503, 200}) {
        const Reply reply = server.handle("/replay/4820", 0);
        EXPECT_EQ(reply.status, status);
        EXPECT_EQ(reply.delay, 4);
    }
    server.clearFaults();
    EXPECT_EQ(server.handle(current, 0).delay, 0);
    // Clearing the faults leaves the log of requests alone, and the leading slash of the path does
    // not count in the match.
    EXPECT_EQ(server.requestCount("replay/"), 3);

    for (int request = 0; request < 2000; ++request) server.handle("nothing", request);
    // The log is bounded and drops its oldest entries, so the newest request is still the last.
    EXPECT_EQ(server.requests().size(), Server::requestsKept);
    EXPECT_EQ(server.requests().back().time, 1999);
}

}  // namespace
}  // namespace bingo::standin
