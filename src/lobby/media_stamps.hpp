// What a full load does about the advert video and the charity pictures: it notes their stamps and loads the pictures.
#pragma once

#include <string>

#include "lobby/lobby_records.hpp"
#include "stage/component.hpp"

namespace bingo {

// The stored stamp of the newest video on the server, and that of the copy on disk.
inline constexpr const char* newestVideoKey = "UAKVID1";
inline constexpr const char* fetchedVideoKey = "UAKVID2";
inline constexpr const char* noVideoFetched = "FITIME";

// What the last full lobby document said of the video.
class Lobby_PrepareVideo : public Component {
public:
    static inline Ref<Lobby_PrepareVideo> Instance;

    bool hasVideo = false;
    std::string video_LastChange;
};

void takeMedia(Stage& stage, const lobbyDadosList& entry);

}  // namespace bingo
