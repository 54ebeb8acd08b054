/*
 * Answers a request in three steps: it is logged, routed to a document or a medium, and then
 * passed through the injected faults. Documents get their games from a small store of played
 * matches, each found by the recipe it was played from. That recipe comes from the options until
 * the match is published, and from the published copy afterwards. Reading a document may therefore
 * publish, forget, play or drop matches, while the const queries change nothing. There is no
 * locking here, so calls from several threads must be made one at a time.
 */
#include "standin/server.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "standin/documents.hpp"
#include "standin/media.hpp"
#include "standin/schedule.hpp"

namespace bingo::standin {
namespace {

constexpr std::string_view currentPrefix = "partida-corrente/";
constexpr std::string_view replayPrefix = "replay/";
constexpr int notFound = 404;
// Enough for the matches that the current-match document speaks of, the next, the running and the last finished, and
// for a replay beside them.
constexpr std::size_t matchesKept = 4;
// A published match is forgotten once the present lies further from it than this: the clock has jumped away. Nearer,
// it keeps its game through small jumps of the clock.
constexpr int publishedReach = 2;
// Two on either side and the centre itself: around match 10, the ids 8 to 12.
constexpr std::size_t publishedKept = 2 * publishedReach + 1;

// Seconds before its start from which a match's draw is published.
constexpr int drawLead = 60;
// Seconds for which the draw outlasts its match: a display that was told "running" at the last moment comes back for
// the draw, and must get that one.
constexpr int drawGrace = 15;

std::string_view withoutSlash(std::string_view path) {
    return path.starts_with('/') ? path.substr(1) : path;
}

// The whole text must be a number: empty text, a leading plus, trailing characters and overflow
// all give nothing. A leading minus is accepted.
std::optional<int> wholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

Reply json(std::string body) {
    return {.contentType = "application/json; charset=utf-8", .body = std::move(body)};
}

// The match around which the current-match document speaks: the last finished or running lies at most one before it,
// the next one after it.
int centreAt(const Options& options, Instant time) {
    // When the clock lies before the oldest match, say 4721, the centre is held at 4720, so that
    // the next match, 4721, still counts as near.
    return std::max(lastStarted(options, time), firstKnownId(options) - 1);
}

bool isNear(int id, int centre) {
    return std::abs(id - centre) <= publishedReach;
}

}  // namespace

// A played game with what it was played from.
struct Server::Match {
    Recipe recipe;
    Game game;
    std::string drawText{};

    // Made at the first call and kept. The view points into this match and is good only while the
    // match lives.
    std::string_view draw() {
        if (drawText.empty()) drawText = drawMembers(game);
        return drawText;
    }
};

Server::Server(Options options) : options_(std::move(options)) {
    // recipe() keeps only near ids, each once, so this room is never outgrown.
    published_.reserve(publishedKept);
}

Reply Server::handle(std::string_view path, double now) {
    path = withoutSlash(path);
    if (requests_.size() == requestsKept) requests_.pop_front();
    requests_.push_back({std::string(path), now});

    std::optional<Reply> reply = route(path, clockAt(options_, now));
    // The 404 is made before the faults are applied, so they can spoil it like any other reply.
    if (!reply) errorStatus(notFound)(reply.emplace());
    spoil(*reply, path);
    return std::move(*reply);
}

Game Server::game(int id) const {
    return playGame(recipe(id));
}

double Server::startsAt(int id) const {
    // The inverse of clockAt(): with the default options the first match starts at 60, and with a
    // clockJump of 30 at 30.
    return static_cast<double>(startOf(options_, id) - toInstant(options_.start)) - options_.clockJump;
}

double Server::endsAt(int id) const {
    return startsAt(id) + static_cast<double>(endOf(options_, game(id)) - startOf(options_, id));
}

int Server::nextMatchId(double now) const {
    return lastStarted(options_, clockAt(options_, now)) + 1;
}

int Server::firstUnpublishedId(double now) const {
    const Instant time = clockAt(options_, now);
    // A match that starts within the next minute counts as published, even if no request has asked
    // for it yet.
    int first = std::max(lastStarted(options_, time + drawLead) + 1, firstKnownId(options_));
    for (const Recipe& kept : published_) {
        // After a small jump back, a match may be published though its minute has not come again.
        // Those no longer near are passed over, since the next timed recipe() forgets them.
        if (isNear(kept.id, centreAt(options_, time))) first = std::max(first, kept.id + 1);
    }
    return first;
}

int Server::drawnMatchId(double now) {
    return presentAt(clockAt(options_, now)).drawn;
}

void Server::inject(Fault fault, std::string_view prefix, int times) {
    // A negative count is never taken down by spoil(), so such a fault stays until clearFaults().
    if (times != 0) faults_.push_back({std::move(fault), std::string(withoutSlash(prefix)), times});
}

int Server::requestCount(std::string_view prefix) const {
    const auto matches = [&](const Request& request) { return request.path.starts_with(withoutSlash(prefix)); };
    return static_cast<int>(std::ranges::count_if(requests_, matches));
}

std::optional<Reply> Server::route(std::string_view path, Instant time) {
    if (path.starts_with(currentPrefix)) {
        path.remove_prefix(currentPrefix.size());
        // The search starts at the second character, so that a minus sign stays with the venue:
        // "-1-7" is venue -1. What follows the dash is not read, but without a dash there is no
        // reply.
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

// The end of a match is known only from its game, so this plays the last started one, which may
// also publish it. Ids start at 1, which leaves 0 free to mean none.
Server::Present Server::presentAt(Instant time) {
    const int started = lastStarted(options_, time);
    const bool played = isKnown(options_, started);
    // An unknown match ends at once and so never counts as running.
    const Instant end = played ? endOf(options_, match(started, time)->game) : time;
    Present present{.running = time < end ? started : 0, .next = std::max(started + 1, firstKnownId(options_))};
    if (const int finished = present.running ? started - 1 : started; isKnown(options_, finished)) {
        present.finished = finished;
    }
    if (!options_.registered) return present;
    // The next draw goes before the grace of the old one. If a match ends at 20:35:55 and the next
    // starts at 20:37:00, the draw changes at 20:36:00, not at 20:36:10.
    if (!present.running && time >= startOf(options_, present.next) - drawLead) {
        present.drawn = present.next;
    } else if (played && time < end + drawGrace) {
        present.drawn = started;
    }
    return present;
}

Reply Server::current(int venue, Instant time) {
    const Present present = presentAt(time);
    // These pointers must be held until the document is built: the situation refers to the game
    // and the draw text inside them, and a later match() may drop either from played_.
    const std::shared_ptr<Match> last = present.finished ? match(present.finished, time) : nullptr;
    const std::shared_ptr<Match> drawn = present.drawn ? match(present.drawn, time) : nullptr;

    Situation situation;
    situation.time = time;
    situation.venue = venue;
    situation.last = last ? &last->game : nullptr;
    if (options_.registered) {
        situation.runningId = present.running;
        situation.nextId = present.next;
        if (drawn) situation.draw = drawn->draw();
    }
    // Taken last, because the calls above may have published a match or forgotten some.
    situation.published = published_;
    return json(currentDocument(options_, situation));
}

std::optional<Reply> Server::replay(int id, Instant time) {
    if (!isKnown(options_, id) || id > lastStarted(options_, time)) return std::nullopt;
    const std::shared_ptr<Match> played = match(id, time);
    // A match that has started but is not yet over has no replay; only its game tells when that
    // changes.
    if (time < endOf(options_, played->game)) return std::nullopt;
    return json(matchDocument(played->game, toDateTime(time)));
}

void Server::spoil(Reply& reply, std::string_view path) {
    for (Injection& injection : faults_) {
        if (!path.starts_with(injection.prefix)) continue;
        injection.fault(reply);
        if (injection.times > 0) --injection.times;
    }
    // Used-up faults are removed after the loop, as erasing inside it would upset the iteration.
    std::erase_if(faults_, [](const Injection& injection) { return injection.times == 0; });
}

Recipe Server::recipe(int id, Instant time) {
    const int centre = centreAt(options_, time);
    std::erase_if(published_, [&](const Recipe& kept) { return !isNear(kept.id, centre); });
    const auto kept = std::ranges::find(published_, id, &Recipe::id);
    if (kept != published_.end()) return *kept;
    const Recipe fresh = recipeFor(options_, id);
    // A replay of a match far back is not published, so it follows the options of the moment.
    if (isNear(id, centre) && time >= startOf(options_, id) - drawLead) published_.push_back(fresh);
    return fresh;
}

Recipe Server::recipe(int id) const {
    const auto kept = std::ranges::find(published_, id, &Recipe::id);
    return kept == published_.end() ? recipeFor(options_, id) : *kept;
}

std::shared_ptr<Server::Match> Server::match(int id, Instant time) {
    const Recipe wanted = recipe(id, time);
    // Compared by the whole recipe, not by id: if the options of an unpublished match change, it
    // is played anew and the old game of that id is dropped.
    const auto played =
        std::ranges::find(played_, wanted, [](const auto& match) -> const Recipe& { return match->recipe; });
    if (played != played_.end()) return *played;
    std::erase_if(played_, [&](const auto& match) { return match->recipe.id == id; });
    // A copy of the pointer, since the entry dropped below may be this very one, such as a replay
    // from long ago.
    auto fresh = played_.emplace_back(std::make_shared<Match>(Match{wanted, playGame(wanted)}));
    if (played_.size() > matchesKept) {
        // Of two as far, the older goes.
        const int centre = centreAt(options_, time);
        const auto distance = [&](const auto& match) {
            // Around match 10, id 8 gives (2, 2) and id 12 gives (2, -2), so 8 is the greater and
            // goes.
            return std::pair(std::abs(match->recipe.id - centre), centre - match->recipe.id);
        };
        played_.erase(std::ranges::max_element(played_, {}, distance));
    }
    return fresh;
}

// Fresh deques are assigned because clear() need not give memory back. requestCount() starts again
// from 0, while pending faults stay in force.
void Server::shed() {
    played_ = std::deque<std::shared_ptr<Match>>();
    requests_ = std::deque<Request>();
    faults_.shrink_to_fit();
}

}  // namespace bingo::standin
