/*
 * Parses the clock and the schedule texts by fixed character positions, and formats remaining
 * seconds for the countdown. Times become seconds since midnight, so that the time left is a
 * subtraction. Unreadable digits give an empty optional, which is passed on up to the caller.
 */
#include "lobby/schedule_text.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "stage/strings.hpp"

namespace bingo {
namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int hoursInDay = 24;
// A day and a minute. The first refresh after midnight takes the minute back.
constexpr int untilAnotherDay = 86'460;

// Checks the length first, so a text that is too short gives nothing instead of being read past
// its end.
std::optional<int> twoDigits(std::string_view text, std::size_t at) {
    if (text.size() < at + 2 || !isDigit(text[at]) || !isDigit(text[at + 1])) return std::nullopt;
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

std::optional<int> hoursAndMinutes(std::string_view time) {
    const auto hours = twoDigits(time, 0);
    const auto minutes = twoDigits(time, 3);
    if (!hours || !minutes) return std::nullopt;
    return *hours * hour + *minutes * minute;
}

int wholeSeconds(double remaining) {
    return static_cast<int>(std::max(0.0, remaining));
}

}  // namespace

// Counts characters, not bytes: the bytes that continue a character are skipped, so the cut falls
// before the sixth character and never inside one.
std::string firstFive(std::string_view text) {
    int characters = 0;
    const auto beginsSixth = [&](char byte) { return !continuesCharacter(byte) && ++characters > 5; };
    return {text.begin(), std::find_if(text.begin(), text.end(), beginsSixth)};
}

// The seconds are read first because they stand last: once they are found, the text has at least
// 19 bytes, and the substr calls below cannot throw.
std::optional<ServerClock> readServerClock(std::string_view text) {
    const auto seconds = twoDigits(text, 17);
    if (!seconds) return std::nullopt;
    const auto rest = hoursAndMinutes(text.substr(11));
    if (!rest) return std::nullopt;
    return ServerClock{fmt::format("{}/{}", text.substr(8, 2), text.substr(5, 2)), *rest + *seconds};
}

// On the server's own day the result is negative once the match time has passed. At 23:50:00, a
// match at 00:10 on another day gives 600 - 85800 + 86460 = 1260 seconds, the true 20 minutes and
// one more.
std::optional<int> secondsUntil(const ServerClock& now, std::string_view day, std::string_view time) {
    const auto start = hoursAndMinutes(time);
    if (!start) return std::nullopt;
    return *start - now.secondOfDay + (day == now.day ? 0 : untilAnotherDay);
}

// Negative times show as "00:00". Because the hours wrap, 86525 seconds, a day and 125 seconds,
// give "02:05".
std::string countdownText(double remaining) {
    const int whole = wholeSeconds(remaining);
    const int hours = whole / hour % hoursInDay;
    const std::string rest = fmt::format("{:02}:{:02}", whole % hour / minute, whole % minute);
    return hours > 0 ? fmt::format("{:02}:{}", hours, rest) : rest;
}

std::string secondsText(double remaining) {
    return fmt::format("{:02}", wholeSeconds(remaining) % minute);
}

}  // namespace bingo
