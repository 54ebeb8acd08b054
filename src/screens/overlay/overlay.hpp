// What every screen that deals with a match has in common: the feed, and what it shows when things go wrong.
// All of it is drawn over the rest of the screen, wherever it is added.
#pragma once

#include "feed/error_overlay.hpp"
#include "feed/match_feed.hpp"
#include "feed/watchdog.hpp"
#include "screens/screen.hpp"

namespace bingo {

// Seconds before a document that lacked something is asked for again.
inline constexpr int retryWait = 2;

namespace statusColor {
inline constexpr Color idle = rgb(0xB8C4D6);
inline constexpr Color completed = rgb(0x3DE070);
inline constexpr Color trying = rgb(0xFFD21E);
inline constexpr Color error = rgb(0xFF4038);
}  // namespace statusColor

// A small lamp in a dark socket; colour the image that it returns.
Image& addStatusDot(Object& parent, Vec2 centre, Color color = statusColor::idle);

// The feed with its intake and, in the screens that download, its status dot at the bottom right. The caller sets
// `lobby`, `matchScreen`, `replaySelection` or the waiting room's three effects. In a match screen the feed's start
// step begins the draw, so add it after the components that it calls.
LoadingData& addFeed(const Screen& screen);

// With the no-network icon. For the lobbies, the waiting rooms and the replay selections.
ErrorScreen_Controller& addErrorOverlay(const Screen& screen);

// With its panel. `watched` must read "---" until the match fills it.
ErrorDetection& addWatchdog(const Screen& screen, Label& watched);

}  // namespace bingo
