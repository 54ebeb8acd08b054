// Turns decoded video frames into bitmaps, scaling and converting the colours in one pass.
#pragma once

#include <memory>

#include <gst/video/video.h>

#include "stage/sprite.hpp"

namespace bingo::platform {

class FrameScaler {
public:
    // Fills `target`, at the size that it has. False for a frame that cannot be read.
    bool scale(GstSample& sample, Bitmap& target);

private:
    std::unique_ptr<GstVideoConverter, decltype(&gst_video_converter_free)> converter_{nullptr,
                                                                                       &gst_video_converter_free};
    // What the converter was made for.
    GstVideoInfo from_{};
    GstVideoInfo to_{};
};

}  // namespace bingo::platform
