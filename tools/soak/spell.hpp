// A spell of trouble: a few faults at once, for as long as this object lives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rig/rig.hpp"
#include "standin/dice.hpp"

namespace bingo::soak {

class Spell {
public:
    // Successive turns lead with each kind of fault in turn, so that even a short run meets them all.
    Spell(rig::Rig& tv, standin::Dice& dice, int turn);
    Spell(const Spell&) = delete;
    Spell& operator=(const Spell&) = delete;
    // What the faults did stays: the server's clock, its stamps, and whatever the display has stored.
    ~Spell();

    // Once a second.
    void strike();
    const std::string& name() const { return name_; }

private:
    struct Kind {
        const char* name;
        void (Spell::*begin)();
    };
    static const std::vector<Kind> kinds;

    void refusedReplies();
    void silentReplies();
    void slowReplies();
    void cutOffReplies();
    void errorStatuses();
    void garbageReplies();
    void mutatedDocuments();
    void misconfiguredServer();
    void brokenMedia();
    void failingPlayer();
    void clockJumps();
    void midnight();
    void changingSchedule();
    void networkLoss();
    void fullDisk();
    void longFrames();
    void strayKeys();
    void replayViewer();
    void powerCuts();

    // Spoils all or a share of the replies to paths with that beginning.
    void spoil(standin::Fault fault, std::string_view prefix);
    void spoil(standin::Fault fault);
    // Now, and then that many seconds apart on average.
    void every(int seconds, std::function<void()> blow);
    void renewMedia();

    rig::Rig& tv_;
    standin::Dice& dice_;
    std::string name_;
    std::vector<std::function<void()>> blows_;
};

}  // namespace bingo::soak
