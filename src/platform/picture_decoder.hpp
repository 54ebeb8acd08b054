// Turns PNG and JPEG files into bitmaps.
#pragma once

#include <optional>
#include <string_view>

#include "stage/services.hpp"

namespace bingo::platform {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// Read from the header alone. Nothing if it is neither PNG nor JPEG.
std::optional<PictureSize> pictureSize(std::string_view bytes);
// For files that we trust. Null if it does not decode.
std::shared_ptr<Bitmap> decodePicture(std::string_view bytes);

// For pictures from the server: refuses absurd dimensions before decoding, and reduces what is larger than a screen.
class ImageDecoder : public PictureDecoder {
public:
    std::shared_ptr<const Bitmap> decode(std::string_view bytes) override;
};

}  // namespace bingo::platform
