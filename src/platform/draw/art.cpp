#include "platform/draw/art.hpp"

#include <fstream>

#include "platform/draw/pixels.hpp"

namespace bingo::platform {
namespace {

constexpr std::size_t headerBytes = 24;

std::string contents(const std::filesystem::path& file, std::size_t most = std::string::npos) {
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(file, error);
    std::string bytes(error ? 0 : std::min(size, most), '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

}  // namespace

PictureSize ArtFolder::size(const std::string& name) {
    const auto [entry, isNew] = sizes_.try_emplace(name);
    if (isNew) {
        entry->second = pictureSize(contents(assets_ / "art" / (name + ".png"), headerBytes)).value_or(PictureSize{});
        if (entry->second.width == 0) onMissing_(name);
    }
    return entry->second;
}

std::shared_ptr<const Bitmap> ArtFolder::load(const std::string& name, PictureSize pixels) {
    const PictureSize full = size(name);
    const auto fitsIn = [&](int width, int height) { return pixels.width <= width && pixels.height <= height; };
    const char* folder = "art@2x";
    if (fitsIn(full.width, full.height)) folder = fitsIn(full.width / 2, full.height / 2) ? "art@0.5x" : "art";

    std::shared_ptr<const Bitmap> bitmap = decodePicture(contents(assets_ / folder / (name + ".png")));
    if (!bitmap || !fitsIn(bitmap->width, bitmap->height)) {
        sizes_[name] = {};
        onMissing_(name);
        return std::make_shared<Bitmap>(pixels.width, pixels.height);
    }
    if (bitmap->width == pixels.width && bitmap->height == pixels.height) return bitmap;
    return std::make_shared<Bitmap>(reduced(*bitmap, pixels.width, pixels.height));
}

}  // namespace bingo::platform
