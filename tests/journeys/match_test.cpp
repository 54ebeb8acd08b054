// Whole matches from the stand-in server, watched from the lobby on. What should be on the screen is worked out from
// the game's cards and balls alone.
#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "feed/screen_numbers.hpp"
#include "screens/kit/palette.hpp"
#include "support/journey.hpp"

namespace bingo {
namespace {

using Texts = std::vector<std::string>;
using standin::Accumulated;

struct Regions {
    Box board;
    Box bars;
    Box cards;
    Box chute;
};

// Apart from the chute, each of these boxes must be at least 150 high, because read() takes
// anything lower for a single line and ignores the height of its labels.
constexpr Regions classicRegions{{96, 722, 800, 304}, {1112, 66, 712, 644}, {908, 722, 916, 304}, {500, 560, 600, 110}};
constexpr Regions cloudRegions{{96, 498, 1036, 294}, {1148, 54, 676, 972}, {96, 806, 1036, 220}, {452, 368, 560, 116}};

std::string money(standin::Centavos amount) {
    std::string text = fmt::format("{},{:02}", amount / 100, amount % 100);
    // The first point goes six characters from the end, before three digits, the comma and two
    // decimals, and the next ones three further left. 123456789 becomes "1234567,89", then
    // "1234.567,89", then "1.234.567,89"; "999,99" gives 0 and stays as it is.
    for (auto at = std::ssize(text) - 6; at > 0; at -= 3) text.insert(static_cast<std::size_t>(at), ".");
    return text;
}

// Drawn numbers and marked cells are told from the others by their colour: "[7]" is white, "(7)" is dark.
std::string withMark(const rig::VisibleText& label) {
    if (label.color == white) return "[" + label.text + "]";
    // Text in a third colour comes back bare, so a wrong colour shows up as a wrong string in the
    // comparisons.
    return label.color == kit::ink || label.color == kit::navy ? "(" + label.text + ")" : label.text;
}

// In WholeMatch the name becomes part of the test's name, so it has to be unique there and made of
// letters, digits or underscores.
struct Show {
    const char* name;
    rig::Layout layout;
    bool light;
    standin::GameWish wish;
};

rig::Setup runningMatch(const Show& show, double frameTime) {
    // The match began a minute before the start, so the lobby enters it without a countdown.
    rig::Setup setup = rig::inLobby({.firstMatchIn = -60, .game = show.wish}, show.layout, show.light);
    setup.server.start.second = 2;
    setup.frameTime = frameTime;
    return setup;
}

class Viewer : public Journey {
public:
    explicit Viewer(const Show& show, double frameLength = 1.0 / 15)
        : Journey(runningMatch(show, frameLength)),
          game(server.game(server.options().firstMatchId)),
          cloud_(show.layout == rig::Layout::cloud),
          regions_(cloud_ ? cloudRegions : classicRegions) {}

    // The next number or prize to be heard.
    std::string nextCall() {
        std::string call;
        const auto heard = [&] {
            // The place in the list is kept between calls, so each clip is handed out once, and
            // one that was played early waits for the next call. Other sounds, such as the
            // heart-beat, are passed over.
            while (call.empty() && heard_ < audio.played.size()) {
                const std::string& clip = audio.played[heard_++].clip;
                if (clip.starts_with("numbers/") || clip.starts_with("match/prize")) call = clip;
            }
            return !call.empty();
        };
        advanceUntil(heard, 15);
        // Still empty if 15 s bring no call, and the caller's ASSERT_EQ then fails.
        return call;
    }

    void checkTables() {
        const standin::Prizes& prizes = game.prizes;
        const std::string id = std::to_string(game.id);
        // Each expected text needs a label of its own, so two prizes of the same amount must be on
        // the screen twice. Other texts are allowed.
        EXPECT_THAT(texts(),
                    testing::IsSupersetOf({cloud_ ? "EFETUANDO SORTEIO: " + id : id, money(prizes.tier[0]),
                                           money(prizes.tier[1]), money(prizes.tier[2]), money(prizes.accumulated),
                                           (cloud_ ? "" : "Doação\n") + money(prizes.donation)}));
    }

    void checkBall(int ordinal) {
        const standin::Step& step = game.steps.at(static_cast<std::size_t>(ordinal - 1));
        ASSERT_EQ(nextCall(), fmt::format("numbers/{}", step.ball));
        // This must come before the checks, which work out marked cells and missing numbers from
        // the drawn set with this ball in it.
        drawn_.insert(step.ball);
        advance(1);
        // The checks below read this one picture of the screen, so they speak of the same moment.
        seen_ = visibleTexts();
        EXPECT_EQ(read(regions_.board, true), board(step.ball));
        // On the ball that wins the kina the bars still count towards a row. From the next one on
        // they count the whole card.
        EXPECT_EQ(read(regions_.bars, false), bars(step, ordinal > game.wins[standin::kina].ordinal));
        checkLeadingCards(step);
        checkChuteAndCounters(ordinal, step);
        checkLiveTier(step.playedFor);
    }

    void checkPrize(standin::Tier tier) {
        constexpr std::array clips{"kuadra", "kina", "keno", "acumulado"};
        constexpr std::array titles{"KUADRA", "KINA", "KENO", "ACUMULADO"};
        // When the accumulated prize is won it takes the place of the keno, in the sound and in
        // the title, while the cards and the share still come from the keno's win.
        const std::size_t prize = tier == standin::keno && game.accumulatedWon() ? 3 : static_cast<std::size_t>(tier);
        ASSERT_EQ(nextCall(), fmt::format("match/prize-{}", clips[prize]));
        advance(2.5);

        const standin::Win& win = game.wins[tier];
        Texts expected{titles[prize]};
        if (!cloud_) expected.push_back("$" + money(win.share));
        for (const int index : win.cards) {
            const standin::Card& card = cardAt(index);
            if (cloud_) expected.insert(expected.end(), {fmt::format("CARTELA: {}", card.id), money(win.share)});
            expected.push_back(cloud_ ? " GANHADOR: " + card.venue : fmt::format("{}-{}", card.id, card.venue));
            for (const int number : card.numbers) expected.push_back(std::to_string(number));
        }
        // The window is in front, and its title is the first thing on it.
        const Texts all = texts();
        // Searched from the end, because the prize tables behind the window bear the same words.
        const auto title = std::find(all.rbegin(), all.rend(), titles[prize]);
        ASSERT_NE(title, all.rend());
        // The base of a reverse iterator lies one past its element, so prev steps back onto the
        // title. From there to the end the texts must match exactly, so nothing else may be drawn
        // over the window.
        EXPECT_EQ(Texts(std::prev(title.base()), all.end()), expected);
    }

    const standin::Game game;

private:
    const standin::Card& cardAt(int index) const { return game.cards.at(static_cast<std::size_t>(index)); }

    // In reading order.
    Texts read(const Box& region, bool marks) const {
        std::vector<rig::VisibleText> inside;
        std::ranges::copy_if(seen_, std::back_inserter(inside),
                             [&](const auto& label) { return region.contains(label.box.centre()); });
        // The chute slopes, so a low region is a single line.
        const auto place = [&](const rig::VisibleText& label) {
            return std::pair{region.h < 150 ? 0 : std::round(label.box.centre().y), label.box.centre().x};
        };
        // Rows are told apart by their rounded height, then read from left to right. The sort is
        // stable, so labels with the same place keep the order in which the screen gave them.
        std::ranges::stable_sort(inside, {}, place);
        Texts found;
        for (const rig::VisibleText& label : inside) found.push_back(marks ? withMark(label) : label.text);
        return found;
    }

    Texts board(int current) const {
        Texts expected;
        for (int number = 1; number <= standin::ballCount; ++number) {
            const std::string text = std::to_string(number);
            // The current ball is in the drawn set too, so it has to be asked about first. With 12
            // drawn and 7 just called, the board reads "[7]" and "(12)", and an undrawn 8 stays
            // "8".
            expected.push_back(number == current         ? "[" + text + "]"
                               : drawn_.contains(number) ? "(" + text + ")"
                                                         : text);
        }
        return expected;
    }

    Texts missing(const standin::Card& card, std::size_t first, std::size_t count) const {
        Texts numbers;
        // It stops at six numbers, which matters only for a whole card: one that lacks nine shows
        // the first six in card order, while a row has just five cells.
        for (std::size_t cell = first; cell < first + count && numbers.size() < 6; ++cell) {
            if (!drawn_.contains(card.numbers[cell])) numbers.push_back(std::to_string(card.numbers[cell]));
        }
        return numbers;
    }

    Texts missingInBestRow(const standin::Card& card) const {
        const std::array rows{missing(card, 0, 5), missing(card, 5, 5), missing(card, 10, 5)};
        // On a tie the upper row wins, as min_element returns the first of the smallest. Rows that
        // lack 3, 2 and 2 numbers give the middle one, "CE".
        const auto* best = std::ranges::min_element(rows, {}, &Texts::size);
        Texts slots = *best;
        slots.insert(cloud_ ? slots.end() : slots.begin(), std::array{"SU", "CE", "IN"}.at(best - rows.data()));
        return slots;
    }

    Texts bars(const standin::Step& step, bool wholeCard) const {
        Texts expected;
        // Ten bars fit in the classic layout and twenty in the cloud one. A game with fewer cards
        // in its ranking leaves the rest without text.
        for (std::size_t place = 0; place < std::min<std::size_t>(step.ranking.size(), cloud_ ? 20 : 10); ++place) {
            const standin::Card& card = cardAt(step.ranking[place].card);
            const std::string id = std::to_string(card.id);
            // The classic bar has its id a second time, in gold over the first.
            expected.insert(expected.end(), {cloud_ ? id : id + " " + card.venue, cloud_ ? card.venue : id});
            std::ranges::copy(wholeCard ? missing(card, 0, 15) : missingInBestRow(card), std::back_inserter(expected));
        }
        return expected;
    }

    void checkLeadingCards(const standin::Step& step) const {
        // The three cards stand side by side in equal strips, with the best placed on the left.
        // The ranking is read without a check of its size, so a game needs at least three cards.
        Box region = regions_.cards;
        region.w /= 3;
        for (std::size_t place = 0; place < 3; ++place, region.x += region.w) {
            const standin::Card& card = cardAt(step.ranking[place].card);
            const std::string title = fmt::format("{}-{}", card.id, card.venue);
            Texts expected{cloud_ ? "[" + title + "]" : "(" + title + ")"};
            for (const int number : card.numbers) {
                // Here the dark numbers are those still to come, the other way round from the
                // board.
                expected.push_back(drawn_.contains(number) ? fmt::format("[{}]", number) : fmt::format("({})", number));
            }
            EXPECT_EQ(read(region, true), expected);
        }
    }

    void checkChuteAndCounters(int ordinal, const standin::Step& step) const {
        Texts earlier;
        // The chute holds up to five balls before the current one, the newest on the left. At ball
        // 8 these are balls 7 to 3, and at ball 1 it is empty.
        for (int before = ordinal - 1; before >= std::max(1, ordinal - 5); --before) {
            earlier.push_back(std::to_string(game.steps[static_cast<std::size_t>(before - 1)].ball));
        }
        EXPECT_EQ(read(regions_.chute, false), earlier);
        const Box counter = cloud_ ? Box{1021, 420, 106, 60} : Box{950, 340, 100, 90};
        EXPECT_EQ(read(counter, false), Texts{fmt::format("{:02}", ordinal)});
        if (!cloud_) return;
        EXPECT_EQ(read({166, 440, 200, 38}, false), Texts{fmt::format("SBOK {}/{}", ordinal, step.ball)});
    }

    // The live table is bright, so its amount is the only dark one.
    void checkLiveTier(standin::Tier live) const {
        constexpr std::array names{"KUADRA", "KINA", "KENO"};
        for (const standin::Tier tier : standin::tiers) {
            const auto name = std::ranges::find(seen_, names[tier], &rig::VisibleText::text);
            ASSERT_NE(name, seen_.end());
            // The amount is taken to be the label that directly follows the tier's name in the
            // screen's order, so a label put between them would be read in its place.
            EXPECT_EQ(withMark(*std::next(name)).starts_with("("), tier == live) << names[tier];
        }
        if (!cloud_) return;
        EXPECT_EQ(read({600, 54, 530, 66}, false), Texts{fmt::format("SORTEANDO PARA {}!!", names[live])});
    }

    // Must stay above regions_: members are initialised in the order of their declaration, and
    // regions_ is chosen by this one.
    bool cloud_;
    Regions regions_;
    // An index into audio.played. Clearing that list would leave it pointing past the new clips,
    // so nextCall() must not be used afterwards.
    std::size_t heard_ = 0;
    std::set<int> drawn_;
    std::vector<rig::VisibleText> seen_;
};

class WholeMatch : public testing::TestWithParam<Show> {};

TEST_P(WholeMatch, ShowsEveryBallAndPrizeAndThenLeaves) {
    const Show& show = GetParam();
    Viewer viewer(show);
    ASSERT_TRUE(viewer.waitForScreen(show.light ? Scene_PartidaLight : Scene_Partida, 20));
    viewer.checkTables();
    // A failed ASSERT leaves only the helper it stands in. Without HasFailure the loop would go on
    // and report one lost ball again for those after it.
    for (int ordinal = 1; ordinal <= viewer.game.balls() && !HasFailure(); ++ordinal) {
        SCOPED_TRACE(testing::Message() << "ball " << ordinal);
        viewer.checkBall(ordinal);
        // Prizes that fall on the same ball are expected one after the other, in the order of the
        // tiers.
        for (const standin::Tier tier : standin::tiers) {
            if (viewer.game.wins[tier].ordinal == ordinal) viewer.checkPrize(tier);
        }
    }
    const std::size_t sounds = viewer.audio.played.size();
    EXPECT_TRUE(viewer.waitForScreen(show.light ? Scene_LobbyLight : Scene_Video, 10));
    // Nothing more may be heard between the last prize and the change of screen.
    EXPECT_EQ(viewer.audio.played.size(), sounds);
}

constexpr rig::Layout classic = rig::Layout::classic;
constexpr rig::Layout cloud = rig::Layout::cloud;

// The light flag is spread over both layouts, so each of them is seen leaving for the lobby and
// for the video. The crowded game strains the room for text with six winners a tier, long names
// and large amounts.
std::vector<Show> shows() {
    const standin::GameWish won{.cards = 30, .balls = 32, .accumulated = Accumulated::wonOnLastBall};
    const standin::GameWish missed{.cards = 30, .balls = 32, .accumulated = Accumulated::missedByOne};
    const standin::GameWish crowded{.cards = 40,
                                    .balls = 36,
                                    .winners = {6, 6, 6},
                                    .prizes = standin::hugePrizes,
                                    .longVenueNames = true,
                                    .sixDigitCardIds = true};
    return {{"ClassicAccumulatedWon", classic, false, won},
            {"CloudAccumulatedWon", cloud, true, won},
            {"ClassicAccumulatedMissedByOne", classic, true, missed},
            {"CloudAccumulatedMissedByOne", cloud, false, missed},
            {"ClassicSixWinners", classic, false, crowded},
            {"CloudSixWinners", cloud, false, crowded},
            {"ClassicThreeCardsNinetyBalls", classic, false, {.cards = 3, .balls = 90}},
            {"CloudThreeCardsNinetyBalls", cloud, false, {.cards = 3, .balls = 90}}};
}

INSTANTIATE_TEST_SUITE_P(Match, WholeMatch, testing::ValuesIn(shows()),
                         [](const testing::TestParamInfo<Show>& show) { return show.param.name; });

TEST(Match, SoundsTheSameAtAnyFrameRate) {
    const standin::GameWish wish{.cards = 12, .balls = 20, .accumulated = Accumulated::wonOnLastBall};
    const auto soundsAt = [&](rig::Layout layout, double framesASecond) {
        Viewer viewer({"", layout, false, wish});
        EXPECT_TRUE(viewer.waitForScreen(Scene_Partida, 20));
        viewer.audio.played.clear();
        // The rate changes only once the match is open, and what was heard before is dropped, so
        // the lists differ by nothing but the match itself.
        viewer.frameTime = 1 / framesASecond;
        EXPECT_TRUE(viewer.waitForScreen(Scene_Video, 400));
        return viewer.clipsPlayed();
    };
    for (const rig::Layout layout : {classic, cloud}) {
        const Texts usual = soundsAt(layout, 15);
        // Only the classic layout has a heart-beat. The check also keeps two empty lists from
        // passing for equal sounds there.
        EXPECT_EQ(std::ranges::count(usual, "match/heart-beat") > 0, layout == classic);
        EXPECT_EQ(usual, soundsAt(layout, 144));
        // At this rate one frame lasts 4 s and may span several cues: none may be lost, doubled or
        // put out of order.
        EXPECT_EQ(usual, soundsAt(layout, 0.25));
    }
}

}  // namespace
}  // namespace bingo
