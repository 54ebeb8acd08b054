/*
 * Makes a simulated television suffer a few faults at once. The constructor picks kinds of fault
 * from a table and begins each: some set a state straight away, some go through spoil() to damage
 * the server's replies, and some go through every() to queue a blow. strike() runs the queued
 * blows, and since its caller calls it once a second, every() can count its strikes as seconds.
 * All draws come from the caller's dice, so their order is part of what a seed repeats.
 */
#include "soak/spell.hpp"

#include "feed/screen_numbers.hpp"
#include "soak/mutation.hpp"
#include "standin/schedule.hpp"

namespace bingo::soak {
namespace {

using standin::Reply;
using standin::secondsPerDay;
using standin::secondsPerHour;

constexpr int mostFurtherFaults = 3;

}  // namespace

// The order is that of the turns: turn 0 leads with refused replies, turn 18 with power cuts, and
// turn 19 starts over. A new fault is never met until it has a row here.
const std::vector<Spell::Kind> Spell::kinds{{"refused replies", &Spell::refusedReplies},
                                            {"silent replies", &Spell::silentReplies},
                                            {"slow replies", &Spell::slowReplies},
                                            {"cut-off replies", &Spell::cutOffReplies},
                                            {"error statuses", &Spell::errorStatuses},
                                            {"garbage", &Spell::garbageReplies},
                                            {"mutated documents", &Spell::mutatedDocuments},
                                            {"the same mutation each time", &Spell::misconfiguredServer},
                                            {"broken pictures and video", &Spell::brokenMedia},
                                            {"a failing player", &Spell::failingPlayer},
                                            {"clock jumps", &Spell::clockJumps},
                                            {"midnight", &Spell::midnight},
                                            {"a changing schedule", &Spell::changingSchedule},
                                            {"network loss", &Spell::networkLoss},
                                            {"a full disk", &Spell::fullDisk},
                                            {"long frames", &Spell::longFrames},
                                            {"stray keys", &Spell::strayKeys},
                                            {"a viewer of replays", &Spell::replayViewer},
                                            {"power cuts", &Spell::powerCuts}};

Spell::Spell(rig::Rig& tv, standin::Dice& dice, int turn) : tv_(tv), dice_(dice) {
    std::vector chosen{kinds[static_cast<std::size_t>(turn) % kinds.size()]};
    // The further picks are independent of the first, so a kind can come twice. It then begins
    // twice and stands twice in the name.
    for (int left = dice.between(0, mostFurtherFaults); left > 0; --left) chosen.push_back(dice.pick(kinds));
    for (const Kind& kind : chosen) {
        name_ += (name_.empty() ? "" : ", ") + std::string(kind.name);
        (this->*kind.begin)();
    }
}

// The injected faults hold `this`, so they must leave the server before the object goes. The
// schedule and the player's width keep the values that the spell gave them.
Spell::~Spell() {
    tv_.server.clearFaults();
    tv_.server.options().registered = true;
    tv_.device.online = true;
    tv_.files.full = false;
    tv_.video.neverReady = false;
    tv_.video.failsAt.reset();
}

void Spell::strike() {
    for (const auto& blow : blows_) blow();
}

void Spell::spoil(standin::Fault fault, std::string_view prefix) {
    // Drawn once for the whole spell: half the time each reply is hit, otherwise about 70 or 30 in
    // a hundred.
    const int percent = dice_.pick(std::array{100, 100, 70, 30});
    const auto sometimes = [this, percent, fault = std::move(fault)](Reply& reply) {
        if (dice_.below(100) < percent) fault(reply);
    };
    tv_.server.inject(sometimes, prefix);
}

void Spell::spoil(standin::Fault fault) {
    // The beginning is drawn once too, so the fault keeps to the same paths until the spell ends.
    spoil(std::move(fault), dice_.pick(std::array{"", "", "partida-corrente/", "img/"}));
}

void Spell::every(int seconds, std::function<void()> blow) {
    // The first strike always lands. After that each strike has a chance of one in `seconds`, so
    // with 120 the gaps average 120 strikes but may be far shorter or longer. `seconds` must be at
    // least 1, which makes every strike land.
    blows_.emplace_back([this, seconds, blow = std::move(blow), first = true]() mutable {
        if (std::exchange(first, false) || dice_.below(static_cast<std::size_t>(seconds)) == 0) blow();
    });
}

// Without new stamps the display would go on using the good copies that it has.
void Spell::renewMedia() {
    standin::Options& options = tv_.server.options();
    for (standin::Medium* medium : {&options.pictures[0], &options.pictures[1], &options.video}) {
        medium->stamp = std::to_string(dice_.below(1'000'000));
        // About one in five goes missing, and stays so until a later renewal, even beyond the
        // spell.
        medium->exists = dice_.below(5) != 0;
    }
}

void Spell::refusedReplies() {
    spoil(standin::refused());
}

void Spell::silentReplies() {
    spoil(standin::silent());
}

void Spell::slowReplies() {
    const int longest = dice_.pick(std::array{3, 12, 35});
    // The dice count tenths of a second: a longest of 3 gives delays from 0.1 to 3.0 seconds,
    // drawn anew for each reply that is hit.
    spoil([this, longest](Reply& reply) { reply.delay += dice_.between(1, 10 * longest) / 10.0; });
}

void Spell::cutOffReplies() {
    spoil(standin::cutOff());
}

void Spell::errorStatuses() {
    // The first two count as success, with a body that is no document.
    spoil(standin::errorStatus(dice_.pick(std::array{200, 304, 403, 404, 500, 503})));
}

void Spell::garbageReplies() {
    spoil(dice_.below(2) == 0 ? standin::garbage() : [this](Reply& reply) { mutateBytes(reply.body, dice_); });
}

void Spell::mutatedDocuments() {
    // Each reply draws fresh damage from the shared dice, unlike in misconfiguredServer().
    spoil([this](Reply& reply) { mutateDocument(reply.body, dice_); }, "");
}

// Retries get the display past a damage that changes, but not past one that stays.
void Spell::misconfiguredServer() {
    // These dice are never rolled themselves. Each reply works on a copy in the same state, so the
    // same document is damaged the same way each time. The fault bypasses spoil(), whose share of
    // untouched replies would let a retry through.
    const standin::Dice fixed(static_cast<std::uint64_t>(dice_.below(1'000'000'000)), 0);
    tv_.server.inject([fixed](Reply& reply) {
        standin::Dice again = fixed;
        mutateDocument(reply.body, again);
    });
}

void Spell::brokenMedia() {
    every(120, [this] { renewMedia(); });
    spoil([this](Reply& reply) { mutateBytes(reply.body, dice_); }, "img/");
}

void Spell::failingPlayer() {
    tv_.video.neverReady = dice_.below(2) == 0;
    tv_.video.failsAt = dice_.between(0, 12);
    tv_.video.width = dice_.pick(std::array{1, 180, 1280});
}

void Spell::clockJumps() {
    const int furthest = dice_.pick(std::array{5, 90, 600, secondsPerHour, secondsPerDay});
    every(120, [this, furthest] {
        double& jump = tv_.server.options().clockJump;
        // Not back beyond the oldest match that the server remembers.
        jump = std::max(jump + dice_.between(-furthest, furthest), -2.0 * secondsPerDay);
    });
}

void Spell::midnight() {
    standin::Options& options = tv_.server.options();
    const auto secondOfDay = static_cast<int>(standin::clockAt(options, tv_.now()) % secondsPerDay);
    // Sets the clock 1 to 400 seconds before midnight. At 22:00:00, second 79200, a draw of 100
    // adds 7100 and gives 23:58:20. The spell then has to last long enough to cross it.
    options.clockJump += secondsPerDay - secondOfDay - dice_.between(1, 400);
}

void Spell::changingSchedule() {
    every(90, [this] {
        standin::Options& options = tv_.server.options();
        options.registered = dice_.below(2) == 0;
        options.firstMatchIn = dice_.between(0, 400);
        options.superEvery = dice_.between(0, 4);
        options.announcedMatches = dice_.between(1, 5);
        options.featured = {dice_.below(2) == 0, dice_.below(2) == 0};
    });
}

void Spell::networkLoss() {
    // Each blow flips the state, so the first one cuts the network. With 1000 that cut often lasts
    // for the rest of the spell.
    every(dice_.pick(std::array{3, 40, 1000}), [this] { tv_.device.online = !tv_.device.online; });
}

void Spell::fullDisk() {
    tv_.files.full = true;
    // New stamps give the display something to store while the disk is full.
    every(120, [this] { renewMedia(); });
}

void Spell::longFrames() {
    const int longest = dice_.pick(std::array{2, 15, 200});
    // The longer the frames, the rarer they are: up to 200 seconds about every 50 strikes, up to
    // 15 about every 3, and up to 2 about every 2.
    every(std::max(2, longest / 4), [this, longest] { tv_.frame(dice_.between(3, 10 * longest) / 10.0); });
}

void Spell::strayKeys() {
    // Enter and 1 leave the lobby at once, so a spell that is to try the other screens goes without them.
    const bool staysPut = dice_.below(2) == 0;
    every(dice_.pick(std::array{1, 4, 30}), [this, staysPut] {
        for (int left = dice_.between(1, 3); left > 0; --left) {
            // Takes the keys to be numbered without gaps from 0 to Key::u. A key numbered after
            // that would never be pressed.
            const auto key = static_cast<Key>(dice_.between(0, static_cast<int>(Key::u)));
            if (key != Key::back && !(staysPut && (key == Key::submit || key == Key::digit1))) tv_.press(key);
        }
        if (!staysPut) tv_.touch({dice_.between(0, 1920), dice_.between(0, 1080)});
    });
}

void Spell::replayViewer() {
    every(40, [this] {
        if (isLobby(tv_.screen())) tv_.press(Key::submit);
        // If Enter has not led to the selection yet, this blow ends here and a later one types the
        // number.
        if (!isReplaySelection(tv_.screen())) return;
        // With 120 as the next match this asks for 111 to 120, so now and then for a match that is
        // still to come.
        tv_.type(std::to_string(tv_.server.nextMatchId(tv_.now()) - dice_.between(0, 9)));
        tv_.press(Key::submit);
    });
}

void Spell::powerCuts() {
    every(100, [this] { tv_.restart(); });
}

}  // namespace bingo::soak
