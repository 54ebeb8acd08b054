/*
 * Reads the dimensions of a PNG or JPEG straight from its bytes, and decodes either into a bitmap
 * of 32-bit pixels. ImageDecoder::decode asks for the dimensions first, decodes only if they were
 * found and lie within the limits, and then shrinks the result to fit the screen. decodePicture
 * makes no such check: it looks for the PNG signature and tries everything else as a JPEG.
 */
#include "platform/picture_decoder.hpp"

#include <SDL_image.h>
#include <png.h>

#include "platform/draw/pixels.hpp"
#include "platform/sdl.hpp"

namespace bingo::platform {
namespace {

constexpr int longestSide = 8192;
constexpr std::int64_t mostPixels = std::int64_t{4096} * 4096;

bool isPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1a\n");
}

// The callers keep `at` inside the bytes, as substr throws beyond the end. The cast keeps a byte
// such as 0xFF from turning negative. The bytes 04 38 give 4 * 256 + 56 = 1080.
std::size_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::size_t value = 0;
    for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

// A PNG states each side in four bytes, which can exceed an int. Capping keeps such a side huge
// instead of negative, so that it still fails the limits.
PictureSize sizeOf(std::size_t width, std::size_t height) {
    constexpr std::size_t most = std::numeric_limits<int>::max();
    return {static_cast<int>(std::min(width, most)), static_cast<int>(std::min(height, most))};
}

std::optional<PictureSize> jpegSize(std::string_view bytes) {
    // Starts behind the two bytes FF D8. In a frame segment the height is at 5 and the width at 7,
    // so nine bytes must be there.
    for (std::size_t at = 2; at + 9 <= bytes.size() && bigEndian(bytes, at, 1) == 0xFF;) {
        const std::size_t marker = bigEndian(bytes, at + 1, 1);
        // C4, C8 and CC lie in the range of the frame markers but start no frame.
        const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) return sizeOf(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        // Only segments with a length may come first: past any other marker a decoder might find another frame.
        const bool padding = marker == 0xFF;
        if (!padding && (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA))) break;
        // The length counts its own two bytes but not the marker's: FF E0 00 10 at 2 leads to 2 +
        // 2 + 16 = 20. After a padding FF the next byte may itself begin the marker, hence the
        // single step.
        at += padding ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

// Not through SDL_image, which would need the whole picture in memory twice.
std::shared_ptr<Bitmap> decodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp(&png, &png_image_free);
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) return nullptr;
    // Must be asked before the next line overwrites the format that was read from the file.
    const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = PNG_FORMAT_BGRA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    auto bitmap = std::make_shared<Bitmap>(png.width, png.height);
    if (png_image_finish_read(&png, nullptr, bitmap->pixels.data(), 0, nullptr) == 0) return nullptr;
    if (hasAlpha) premultiply(*bitmap);
    return bitmap;
}

std::shared_ptr<Bitmap> decodeJpeg(std::string_view bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return nullptr;
    const SdlPtr<SDL_Surface> decoded(IMG_LoadJPG_RW(source));
    // IMG_LoadJPG_RW leaves the source open, whether or not it succeeds.
    SDL_RWclose(source);
    if (!decoded) return nullptr;
    auto bitmap = std::make_shared<Bitmap>(decoded->w, decoded->h);
    const int status =
        SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels, decoded->pitch,
                          SDL_PIXELFORMAT_ARGB8888, bitmap->pixels.data(), decoded->w * 4);
    return status == 0 ? bitmap : nullptr;
}

}  // namespace

std::optional<PictureSize> pictureSize(std::string_view bytes) {
    if (isPng(bytes) && bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR") {
        return sizeOf(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    }
    return bytes.starts_with("\xFF\xD8") ? jpegSize(bytes) : std::nullopt;
}

std::shared_ptr<Bitmap> decodePicture(std::string_view bytes) {
    return isPng(bytes) ? decodePng(bytes) : decodeJpeg(bytes);
}

std::shared_ptr<const Bitmap> ImageDecoder::decode(std::string_view bytes) {
    const std::optional<PictureSize> size = pictureSize(bytes);
    if (!size || std::max(size->width, size->height) > longestSide) return nullptr;
    // 8192 by 2048 is exactly the limit and passes; 8192 by 2049 does not.
    if (std::int64_t{size->width} * size->height > mostPixels) return nullptr;

    std::shared_ptr<Bitmap> picture = decodePicture(bytes);
    if (!picture) return nullptr;
    // The smaller ratio makes both sides fit: with ratios of 0.5 and 0.8, both are halved.
    const double shrink = std::min(wholeScreen.w / picture->width, wholeScreen.h / picture->height);
    if (shrink >= 1) return picture;
    return std::make_shared<Bitmap>(
        reduced(*picture, wholePixels(picture->width * shrink), wholePixels(picture->height * shrink)));
}

}  // namespace bingo::platform
