// Dates and times as the lobby reads and writes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bingo {

// "05/03" of "05/03/2020", "20:30" of "20:30:00". A shorter text stays as it is.
std::string firstFive(std::string_view text);

struct ServerClock {
    // As DD/MM.
    std::string day;
    int secondOfDay = 0;
};

// Reads "YYYY-MM-DD HH:MM:SS".
std::optional<ServerClock> readServerClock(std::string_view text);

// The time left until a match on `day` (DD/MM) at `time` (HH:MM); nothing if the time cannot be read. Any day but the
// server's own counts as tomorrow.
std::optional<int> secondsUntil(const ServerClock& now, std::string_view day, std::string_view time);

// "01:02:05", or "02:05" within the last hour. The hours wrap at 24.
std::string countdownText(double remaining);
// The seconds alone, with two digits.
std::string secondsText(double remaining);

}  // namespace bingo
