// A stand-in for the data server, with no socket and no clock of its own: it turns a path and a time into a reply.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/faults.hpp"
#include "standin/options.hpp"
#include "standin/reply.hpp"

namespace bingo::standin {

struct Request {
    // Without a leading slash.
    std::string path;
    double time = 0;
};

// It serves "partida-corrente/<venue>-<version>", "replay/<id>" and the five files under "img/". Every time in its
// interface is in seconds since it started.
//
// The current-match document carries a match's draw from a minute before its start until shortly after its end. From
// the first of those moments the match is published: it keeps its game (seed, wish and super draw) whatever the options
// say later, for as long as the document can speak of it. Matches not yet published follow the options.
class Server {
public:
    static constexpr int untilCleared = -1;
    static constexpr std::size_t requestsKept = 1000;

    explicit Server(Options options = {});

    Reply handle(std::string_view path, double now);

    // A change counts from the next request on.
    Options& options() { return options_; }
    const Options& options() const { return options_; }

    // The game that a match has played or will play, and when it is reported as running.
    Game game(int id) const;
    double startsAt(int id) const;
    double endsAt(int id) const;
    // The first match that has not started by then.
    int nextMatchId(double now) const;
    // The first match of which nothing is published by then: it and those after it follow the options' wish.
    int firstUnpublishedId(double now) const;
    // The match whose draw the current-match document carries then, or 0.
    int drawnMatchId(double now);

    // Spoils the next `times` replies to paths that begin with `prefix`. Faults that meet add up, oldest first.
    void inject(Fault fault, std::string_view prefix = "", int times = untilCleared);
    void clearFaults() { faults_.clear(); }

    // The latest requests, oldest first, and how many of those begin with `prefix`.
    const std::deque<Request>& requests() const { return requests_; }
    int requestCount(std::string_view prefix = "") const;

    // Lets go of the memory that it can do without: the requests and the games that it can play again. What it has
    // published stays, in a room of fixed size.
    void shed();

private:
    struct Match;
    struct Injection {
        Fault fault;
        std::string prefix;
        int times;
    };
    // The matches that the current-match document speaks of at one moment; 0 for none.
    struct Present {
        int running = 0;
        int finished = 0;
        int next = 0;
        int drawn = 0;
    };

    std::optional<Reply> route(std::string_view path, Instant time);
    Present presentAt(Instant time);
    Reply current(int venue, Instant time);
    std::optional<Reply> replay(int id, Instant time);
    void spoil(Reply& reply, std::string_view path);
    // What the match is played from: what it was published with, or else the options. The first publishes it if its
    // time has come, and forgets the published matches that lie far from the present.
    Recipe recipe(int id, Instant time);
    Recipe recipe(int id) const;
    std::shared_ptr<Match> match(int id, Instant time);

    Options options_;
    // The published matches near the present, each once.
    std::vector<Recipe> published_;
    // The games played lately, each once. Room is made by dropping the one farthest from the present.
    std::deque<std::shared_ptr<Match>> played_;
    std::vector<Injection> faults_;
    std::deque<Request> requests_;
};

}  // namespace bingo::standin
