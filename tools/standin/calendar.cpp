/*
 * Converts between calendar fields and seconds since 1970 in UTC, so that the machine's time zone
 * has no say.
 */
#include "standin/calendar.hpp"

#include <ctime>

namespace bingo::standin {
namespace {

constexpr int firstYearOfTm = 1900;

}  // namespace

Instant toInstant(const DateTime& time) {
    std::tm parts{};
    parts.tm_year = time.year - firstYearOfTm;
    // A tm counts months from 0 and years from 1900: March 2024 is month 2 of year 124.
    // toDateTime() undoes both shifts.
    parts.tm_mon = time.month - 1;
    parts.tm_mday = time.day;
    parts.tm_hour = time.hour;
    parts.tm_min = time.minute;
    parts.tm_sec = time.second;
    return timegm(&parts);
}

DateTime toDateTime(Instant instant) {
    const std::time_t seconds = instant;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return {parts.tm_year + firstYearOfTm, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

}  // namespace bingo::standin
