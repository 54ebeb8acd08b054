#include "standin/server.hpp"

#include <algorithm>
#include <charconv>

#include "standin/documents.hpp"
#include "standin/media.hpp"
#include "standin/schedule.hpp"

namespace bingo::standin {
namespace {

constexpr std::string_view currentPrefix = "partida-corrente/";
constexpr std::string_view replayPrefix = "replay/";
constexpr int notFound = 404;
constexpr std::size_t matchesKept = 4;

// Seconds before its start from which a match's draw is published.
constexpr int drawLead = 60;
// Seconds for which the draw outlasts its match: a display that was told "running" at the last moment comes back for
// the draw, and must get that one.
constexpr int drawGrace = 15;

std::string_view withoutSlash(std::string_view path) {
    return path.starts_with('/') ? path.substr(1) : path;
}

std::optional<int> wholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

Reply json(std::string body) {
    return {.contentType = "application/json; charset=utf-8", .body = std::move(body)};
}

}  // namespace

// A played game with what it was played from, so that a change of the options is noticed.
struct Server::Match {
    std::uint64_t seed;
    GameWish wish;
    Game game;
    std::string drawText{};

    std::string_view draw() {
        if (drawText.empty()) drawText = drawMembers(game);
        return drawText;
    }
};

Server::Server(Options options) : options_(std::move(options)) {}

Reply Server::handle(std::string_view path, double now) {
    path = withoutSlash(path);
    if (requests_.size() == requestsKept) requests_.pop_front();
    requests_.push_back({std::string(path), now});

    std::optional<Reply> reply = route(path, clockAt(options_, now));
    if (!reply) errorStatus(notFound)(reply.emplace());
    spoil(*reply, path);
    return std::move(*reply);
}

Game Server::game(int id) {
    return match(id)->game;
}

double Server::startsAt(int id) const {
    return static_cast<double>(startOf(options_, id) - toInstant(options_.start)) - options_.clockJump;
}

double Server::endsAt(int id) {
    return startsAt(id) + static_cast<double>(endOf(id) - startOf(options_, id));
}

int Server::nextMatchId(double now) const {
    return lastStarted(options_, clockAt(options_, now)) + 1;
}

void Server::inject(Fault fault, std::string_view prefix, int times) {
    if (times != 0) faults_.push_back({std::move(fault), std::string(withoutSlash(prefix)), times});
}

int Server::requestCount(std::string_view prefix) const {
    const auto matches = [&](const Request& request) { return request.path.starts_with(withoutSlash(prefix)); };
    return static_cast<int>(std::ranges::count_if(requests_, matches));
}

std::optional<Reply> Server::route(std::string_view path, Instant time) {
    if (path.starts_with(currentPrefix)) {
        path.remove_prefix(currentPrefix.size());
        const std::size_t dash = path.find('-', 1);
        const auto venue = wholeNumber(path.substr(0, dash));
        if (venue && dash != std::string_view::npos) return current(*venue, time);
    } else if (path.starts_with(replayPrefix)) {
        if (const auto id = wholeNumber(path.substr(replayPrefix.size()))) return replay(*id, time);
    } else if (path == "img/propaganda.png") {
        return serveMedium(options_.pictures[0]);
    } else if (path == "img/propaganda_2.png") {
        return serveMedium(options_.pictures[1]);
    } else if (path == "img/logo1.png") {
        return serveMedium(options_.logos[0]);
    } else if (path == "img/logo2.png") {
        return serveMedium(options_.logos[1]);
    } else if (path == "img/video.mp4") {
        return serveMedium(options_.video);
    }
    return std::nullopt;
}

Reply Server::current(int venue, Instant time) {
    const int started = lastStarted(options_, time);
    const bool played = isKnown(options_, started);
    const bool running = played && time < endOf(started);
    const int finished = running ? started - 1 : started;
    const std::shared_ptr<Match> last = isKnown(options_, finished) ? match(finished) : nullptr;

    Situation situation;
    situation.time = time;
    situation.venue = venue;
    situation.last = last ? &last->game : nullptr;
    if (options_.registered) {
        situation.runningId = running ? started : 0;
        situation.nextId =
            played ? started + 1 : std::max({started + 1, 1, options_.firstMatchId - options_.pastMatches});
        if (!running && time >= startOf(options_, situation.nextId) - drawLead) {
            situation.draw = match(situation.nextId)->draw();
        } else if (played && time < endOf(started) + drawGrace) {
            situation.draw = match(started)->draw();
        }
    }
    return json(currentDocument(options_, situation));
}

std::optional<Reply> Server::replay(int id, Instant time) {
    if (!isKnown(options_, id) || id > lastStarted(options_, time) || time < endOf(id)) return std::nullopt;
    return json(matchDocument(match(id)->game, toDateTime(time)));
}

void Server::spoil(Reply& reply, std::string_view path) {
    for (Injection& injection : faults_) {
        if (!path.starts_with(injection.prefix)) continue;
        injection.fault(reply);
        if (injection.times > 0) --injection.times;
    }
    std::erase_if(faults_, [](const Injection& injection) { return injection.times == 0; });
}

std::shared_ptr<Server::Match> Server::match(int id) {
    const GameWish& wish = options_.game;
    const bool superDraw = isSuperDraw(options_, id);
    for (const auto& kept : recentMatches_) {
        const bool same = kept->game.id == id && kept->game.superDraw == superDraw;
        if (same && kept->seed == options_.seed && kept->wish == wish) return kept;
    }
    if (recentMatches_.size() == matchesKept) recentMatches_.pop_front();
    return recentMatches_.emplace_back(
        std::make_shared<Match>(Match{options_.seed, wish, playGame(options_.seed, id, wish, superDraw)}));
}

// A match that would run into the next one gives way to it.
Instant Server::endOf(int id) {
    return std::min(startOf(options_, id) + runningTime(match(id)->game), startOf(options_, id + 1));
}

}  // namespace bingo::standin
