// The server's wall clock, which knows no time zone.
#pragma once

#include <cstdint>

namespace bingo::standin {

// Whole seconds since the midnight that began 1970.
using Instant = std::int64_t;

inline constexpr int secondsPerMinute = 60;
inline constexpr int secondsPerHour = 60 * secondsPerMinute;
inline constexpr int secondsPerDay = 24 * secondsPerHour;

struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

Instant toInstant(const DateTime& time);
DateTime toDateTime(Instant instant);

}  // namespace bingo::standin
