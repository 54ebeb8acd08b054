/*
 * Checks the lobby's time and text helpers through tables of input and expected result, with no
 * lobby started.
 */
#include <gtest/gtest.h>

#include "lobby/schedule_text.hpp"
#include "lobby/winners.hpp"

namespace bingo {
namespace {

TEST(Schedule, TheTimeLeftComesFromTheServersClockAndTheMatchsDayAndTime) {
    // From 20:15:30 to 21:00 are 44 minutes and 30 seconds, or 2670, and a time already past gives
    // a negative number. Any other day is treated alike: 23:00 to 01:00 gives 7200 plus 60, for
    // tomorrow as for next month.
    const struct {
        const char* clock;
        const char* day;
        const char* time;
        std::optional<int> left;
    } cases[] = {
        {"2026-03-14 20:15:30", "14/03", "21:00", 2670},        {"2026-03-14 20:15:30", "14/03", "20:15", -30},
        {"2026-03-14 23:00:00", "15/03", "01:00", 7260},        {"2026-03-14 23:00:00", "20/04", "01:00", 7260},
        {"2026-03-14 20:15:30", "14/03", "21:0", std::nullopt}, {"2026-03-14 20:15:30", "14/03", "9:000", std::nullopt},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(secondsUntil(readServerClock(one.clock).value(), one.day, one.time), one.left) << one.time;
    }
    for (const char* unreadable : {"", "2026-03-14 20:15:3", "2026-03-14 2h:15:30", "2026-03-14 20:15:-1"}) {
        EXPECT_FALSE(readServerClock(unreadable)) << unreadable;
    }
}

TEST(Schedule, TheCountdownShowsHoursOnlyWhenThereAreAny) {
    // Fractions are cut, not rounded, and whole days drop out: 86,460 seconds are a day and a
    // minute, shown as "01:00".
    const std::pair<double, const char*> cases[] = {
        {3725, "01:02:05"}, {3600, "01:00:00"}, {3599.99, "59:59"}, {45.9, "00:45"}, {86'460, "01:00"}};
    for (const auto& [left, text] : cases) EXPECT_EQ(countdownText(left), text);
}

TEST(Schedule, ADateIsCutToFiveWholeCharacters) {
    EXPECT_EQ(firstFive("05/03/2020"), "05/03");
    EXPECT_EQ(firstFive("Hoje"), "Hoje");
    // "ã" takes two bytes in UTF-8, so a cut after five bytes would split it.
    EXPECT_EQ(firstFive("Manhã cedo"), "Manhã");
}

TEST(WinnersHeader, TakesIdDateAndTimeFromTheDigitsBetweenDashes) {
    // In the third source the time part is just "20", so the bare number comes back without its
    // label.
    const std::pair<const char*, const char*> cases[] = {{"57-15/03/21-20:30", "Sorteio 57 - 15/03 - 20:30"},
                                                         {"nº 57 - 15/03 - 20h30:59-99", "Sorteio 57 - 15/03 - 20:30"},
                                                         {"57-15/03/21-20-30", "57"},
                                                         {"", ""}};
    for (const auto& [source, header] : cases) EXPECT_EQ(historyHeader("Sorteio ", source), header);
}

}  // namespace
}  // namespace bingo
