#include "soak/virtual_run.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include "feed/json.hpp"
#include "feed/screen_numbers.hpp"
#include "platform/picture_decoder.hpp"
#include "platform/snapshot.hpp"
#include "soak/displays.hpp"
#include "soak/spell.hpp"
#include "soak/vigil.hpp"

namespace bingo::soak {
namespace {

using standin::secondsPerHour;
using standin::secondsPerMinute;

// In seconds of the show, but for the last, which are real.
constexpr double longestStandstill = 5 * secondsPerMinute;
constexpr double longestWithoutMatch = 45 * secondsPerMinute;
constexpr double replayExitInterval = 25;
constexpr int secondsPerPictureInSpell = 60;
constexpr int secondsPerPictureInCalm = 600;
constexpr unsigned longestRealWait = 60;

// Every so many calms last until a match has been entered and played.
constexpr int spellsPerWholeMatch = 3;
// Those matches are of one size, so that they can be compared.
constexpr standin::GameWish plainWish{.balls = 60};

standin::GameWish anyWish(standin::Dice& dice) {
    standin::GameWish wish;
    switch (dice.below(6)) {
        case 0: wish.cards = dice.between(1, 4); break;
        case 1: wish.winners = {dice.between(1, 6), dice.between(1, 6), dice.between(1, 6)}; break;
        case 2: wish.accumulated = standin::Accumulated::wonOnLastBall; break;
        case 3: wish = {.prizes = standin::hugePrizes, .longVenueNames = true, .sixDigitCardIds = true}; break;
        default: wish.balls = dice.between(15, 40);
    }
    return wish;
}

rig::Setup setupFor(const Display& display, std::uint64_t seed, standin::Dice& dice, PictureDecoder& pictures) {
    rig::Setup setup{.pictures = &pictures};
    if (display.phone) {
        setup.config.start = Config::Start::phone;
    } else {
        setup.settings = rig::television(display.layout, display.light);
    }
    setup.server.seed = seed;
    setup.server.game = plainWish;
    setup.server.pastMatches = setup.server.firstMatchId;
    setup.server.minutesBetweenMatches = dice.between(7, 10);
    setup.server.superEvery = 3;
    return setup;
}

// The kept parser has grown with the largest document so far. A large broken one takes it away.
void dropKeptParser() {
    const JsonDocument broken(std::string(1'000'000, '['));
}

class Run {
public:
    explicit Run(std::uint64_t seed)
        : display_(displays[seed % displays.size()]),
          dice_(seed, 0),
          tv_(setupFor(display_, seed, dice_, pictures_)),
          firstTurn_(dice_.below(1000)) {}

    void last(double hours) {
        try {
            calm(true);
            while (tv_.now() < hours * secondsPerHour) {
                trouble();
                calm(++spells_ % spellsPerWholeMatch == 0 || tv_.now() >= hours * secondsPerHour);
            }
        } catch (const std::exception&) {
            note(fmt::format("on screen {}: {:.600?}", tv_.screen(), fmt::format("{}", fmt::join(tv_.texts(), " | "))));
            throw;
        }
        fmt::print("{}, {:.1f} hours, {} spells, {} matches, {} pictures, longest standstill {:.0f} s, heap +{} kB\n",
                   display_.name, tv_.now() / secondsPerHour, spells_, matches_, picturesDrawn_, worstStandstill_,
                   growth_.mostGrowth() / 1000);
    }

private:
    void trouble() {
        tv_.server.options().game = anyWish(dice_);
        tv_.frameTime = dice_.pick(std::array{1.0 / 60, 1.0 / 24, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.2, 0.2});
        Spell spell(tv_, dice_, firstTurn_ + spells_);
        const int length = dice_.between(1, dice_.pick(std::array{30, 300, 600, 1500}));
        note(fmt::format("{} s of {}", length, spell.name()));
        for (const double end = tv_.now() + length; tv_.now() < end;) {
            spell.strike();
            passSecond(secondsPerPictureInSpell);
        }
    }

    // It lasts at least until the show goes on.
    void calm(bool untilWholeMatch) {
        note("calm");
        tv_.frameTime = 0.1;
        if (untilWholeMatch && tv_.server.options().game != plainWish) {
            tv_.server.options().game = plainWish;
            // What was published before keeps its own game, so only the matches from here on are compared.
            plainFrom_ = tv_.server.firstUnpublishedId(tv_.now());
        }
        const double start = tv_.now();
        const double end = start + dice_.between(20, 400);
        double lastProgress = start;
        ProgressWatch progress;
        MatchWatch match(plainFrom_);
        for (bool goesOn = false; !goesOn || tv_.now() < end || (untilWholeMatch && !match.played());) {
            if (isReplaySelection(tv_.screen())) leaveReplaySelection();
            passSecond(secondsPerPictureInCalm);
            goesOn = progress.goesOn(tv_);
            worstStandstill_ = std::max(worstStandstill_, tv_.now() - lastProgress);
            if (worstStandstill_ > longestStandstill)
                throw std::runtime_error("the show has stood still for 5 minutes");
            if (tv_.now() - start > longestWithoutMatch) throw std::runtime_error("no match is played to its end");
            if (goesOn) lastProgress = tv_.now();
            if (untilWholeMatch && match.follow(tv_.screen(), goesOn, tv_.server.drawnMatchId(tv_.now()))) {
                checkGrowth();
            }
        }
    }

    // Up to the erase key, away with what was entered, and then the 0 that leads out.
    void leaveReplaySelection() {
        if (tv_.now() < nextReplayExit_) return;
        nextReplayExit_ = tv_.now() + replayExitInterval;
        for (int rows = 3; rows > 0; --rows) tv_.press(Key::up);
        for (int digits = 9; digits > 0; --digits) tv_.press(Key::submit);
        for (const Key key : {Key::down, Key::digit0, Key::submit}) tv_.press(key);
    }

    // Less than a second if another screen opens.
    void passSecond(int secondsPerPicture) {
        alarm(longestRealWait);
        const int screen = tv_.screen();
        tv_.advanceUntil([&] { return tv_.screen() != screen; }, 1);
        if (dice_.below(static_cast<std::size_t>(secondsPerPicture)) == 0) {
            camera_->draw(tv_.stage());
            ++picturesDrawn_;
        }
        if (tv_.screen() != screen && isMatch(tv_.screen())) ++matches_;
        if (dice_.below(10) == 0) GrowthWatch::checkCeilings(tv_.stage());
        emptyLogs();
    }

    void emptyLogs() {
        for (const std::string& line : std::exchange(tv_.console.lines, {})) note(line);
        tv_.http.urls = std::vector<std::string>();
        tv_.audio.played = std::vector<rig::SimulatedAudio::Sound>();
        if (!tv_.console.failures.empty()) throw std::runtime_error("on the console: " + tv_.console.failures.front());
        if (tv_.device.hasQuit) throw std::runtime_error("the program has quit");
    }

    // The server's memory and the camera's come and go: the server sheds what it can do without, and the camera is
    // made anew. The real window has its own soak.
    void checkGrowth() {
        tv_.server.shed();
        camera_.reset();
        dropKeptParser();
        std::size_t onDisk = 0;
        for (const auto& file : tv_.files.contents) onDisk += file.second.capacity();
        growth_.checkOpening(tv_.stage(), onDisk);
        camera_ = newCamera();
    }

    static std::unique_ptr<platform::Snapshot> newCamera() { return std::make_unique<platform::Snapshot>(480, 270); }

    void note(std::string_view text) const { fmt::print("{:9.1f} {}\n", tv_.now(), text); }

    const Display& display_;
    standin::Dice dice_;
    platform::ImageDecoder pictures_;
    rig::Rig tv_;
    std::unique_ptr<platform::Snapshot> camera_ = newCamera();
    GrowthWatch growth_;
    // The first match that is sure to have the plain wish's game.
    int plainFrom_ = 0;
    int firstTurn_;
    double nextReplayExit_ = 0;

    int spells_ = 0;
    int matches_ = 0;
    int picturesDrawn_ = 0;
    double worstStandstill_ = 0;
};

}  // namespace

void runVirtually(std::uint64_t seed, double hours) {
    Run(seed).last(hours);
}

}  // namespace bingo::soak
