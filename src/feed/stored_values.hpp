// The numbers that one screen stores in the settings and another reads.
#pragma once

namespace bingo {

// "GRAPH"
enum DisplayInterface : int { Interface_Cloud = 1, Interface_Classic = 2 };
// "VER"
enum DisplayQuality : int { Quality_High = 1, Quality_Low = 2 };
// "VAD": whether the lobby last reported an advert video.
enum AdvertPresence : int { withAdvert = 1, withoutAdvert = 2 };

}  // namespace bingo
