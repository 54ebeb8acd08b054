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
// The current-match document carries a match's draw from a minute before its start until shortly after its end.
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
    Game game(int id);
    double startsAt(int id) const;
    double endsAt(int id);
    // The first match that has not started by then.
    int nextMatchId(double now) const;

    // Spoils the next `times` replies to paths that begin with `prefix`. Faults that meet add up, oldest first.
    void inject(Fault fault, std::string_view prefix = "", int times = untilCleared);
    void clearFaults() { faults_.clear(); }

    // The latest requests, oldest first, and how many of those begin with `prefix`.
    const std::deque<Request>& requests() const { return requests_; }
    int requestCount(std::string_view prefix = "") const;

private:
    struct Match;
    struct Injection {
        Fault fault;
        std::string prefix;
        int times;
    };

    std::optional<Reply> route(std::string_view path, Instant time);
    Reply current(int venue, Instant time);
    std::optional<Reply> replay(int id, Instant time);
    void spoil(Reply& reply, std::string_view path);
    std::shared_ptr<Match> match(int id);
    Instant endOf(int id);

    Options options_;
    std::deque<std::shared_ptr<Match>> recentMatches_;
    std::vector<Injection> faults_;
    std::deque<Request> requests_;
};

}  // namespace bingo::standin
