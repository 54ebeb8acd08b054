// The picture downloader: loads a picture by its address into an image, through a cache on disk.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "stage/widgets.hpp"

namespace bingo {

struct PictureRequest {
    // Without an address the request fails.
    std::optional<std::string> url;
    Ref<Image> target;
    Sprite loadingPlaceholder = {};
    Sprite errorPlaceholder = {};
    std::function<void()> onLoaded = {};
    std::function<void(const std::string& error)> onError = {};
};

// Returns at once. The request belongs to its target, and replaces one that the target still has running.
void loadPicture(PictureRequest request);
void clearPictureCache(Stage& stage);

}  // namespace bingo
