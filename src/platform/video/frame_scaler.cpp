/*
 * Converts a decoded frame to the format and size of a bitmap, writing straight into its pixels.
 * The converter is kept from frame to frame and made anew when the description of either side
 * changes.
 */
#include "platform/video/frame_scaler.hpp"

#include <bit>

namespace bingo::platform {

bool FrameScaler::scale(GstSample& sample, Bitmap& target) {
    // GStreamer names the channels in memory order, so the same 32-bit pixel has a different name
    // on each byte order.
    constexpr GstVideoFormat bitmapFormat =
        std::endian::native == std::endian::little ? GST_VIDEO_FORMAT_BGRA : GST_VIDEO_FORMAT_ARGB;
    GstVideoInfo from;
    GstVideoInfo to;
    if (!gst_video_info_from_caps(&from, gst_sample_get_caps(&sample))) return false;
    if (!gst_video_info_set_format(&to, bitmapFormat, target.width, target.height)) return false;
    // The converter changes neither frame rate nor interlacing, and is not created if the two
    // sides differ in them.
    to.fps_n = from.fps_n;
    to.fps_d = from.fps_d;
    to.interlace_mode = from.interlace_mode;

    if (!converter_ || !gst_video_info_is_equal(&from, &from_) || !gst_video_info_is_equal(&to, &to_)) {
        from_ = from;
        to_ = to;
        GstStructure* method =
            gst_structure_new("converter", GST_VIDEO_CONVERTER_OPT_RESAMPLER_METHOD, GST_TYPE_VIDEO_RESAMPLER_METHOD,
                              GST_VIDEO_RESAMPLER_METHOD_LINEAR, nullptr);
        converter_.reset(gst_video_converter_new(&from, &to, method));
    }

    GstVideoFrame in;
    if (!converter_ || !gst_video_frame_map(&in, &from, gst_sample_get_buffer(&sample), GST_MAP_READ)) return false;
    // Wraps the bitmap's own memory without mapping a buffer, so only `in` is unmapped.
    GstVideoFrame out{};
    out.info = to;
    out.data[0] = target.pixels.data();
    gst_video_converter_frame(converter_.get(), &in, &out);
    gst_video_frame_unmap(&in);
    return true;
}

}  // namespace bingo::platform
