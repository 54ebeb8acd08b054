// The art on disk. Each drawing is there at half, full and double size; the smallest that will do is the one read.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/picture_decoder.hpp"

namespace bingo::platform {

class ArtFolder {
public:
    // `onMissing` hears once of each drawing that cannot be read.
    ArtFolder(std::filesystem::path assets, std::function<void(const std::string&)> onMissing)
        : assets_(std::move(assets)), onMissing_(std::move(onMissing)) {}

    // In layout units; zero for a drawing that is missing.
    PictureSize size(const std::string& name);
    // At exactly this many pixels, which is at most twice its size.
    std::shared_ptr<const Bitmap> load(const std::string& name, PictureSize pixels);

private:
    std::filesystem::path assets_;
    std::function<void(const std::string&)> onMissing_;
    std::unordered_map<std::string, PictureSize> sizes_;
};

}  // namespace bingo::platform
