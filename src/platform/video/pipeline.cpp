#include "platform/video/pipeline.hpp"

#include <stdexcept>
#include <string_view>

#include <fmt/core.h>
#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include "platform/video/frame_scaler.hpp"

namespace bingo::platform {
namespace {

constexpr int longestSide = 4096;
// A software decoder would take one for each core, and each holds several whole pictures.
constexpr int decoderThreads = 2;
// How soon the thread notices what the frame loop wants.
constexpr GstClockTime betweenLooks = 10 * GST_MSECOND;
// Sound is handed over this much early, which is about what the soundtrack and the mixer hold back.
constexpr GstClockTimeDiff soundLead = 70 * GST_MSECOND;

constexpr const char* noPicture = "the file holds no picture that can be shown";

struct Release {
    void operator()(GstElement* element) const { gst_object_unref(element); }
    void operator()(GstPad* pad) const { gst_object_unref(pad); }
    void operator()(GstBus* bus) const { gst_object_unref(bus); }
    void operator()(GstCaps* caps) const { gst_caps_unref(caps); }
    void operator()(GstSample* sample) const { gst_sample_unref(sample); }
    void operator()(GstMessage* message) const { gst_message_unref(message); }
    void operator()(GError* error) const { g_error_free(error); }
};
template <class T>
using Owned = std::unique_ptr<T, Release>;

void throwIfSet(GError* error) {
    if (const Owned<GError> owned{error}) throw std::runtime_error(owned->message);
}

Owned<GstElement> parse(const std::string& description) {
    GError* error = nullptr;
    GstElement* bin = gst_parse_launch_full(description.c_str(), nullptr, GST_PARSE_FLAG_FATAL_ERRORS, &error);
    throwIfSet(error);
    return Owned<GstElement>(GST_ELEMENT(gst_object_ref_sink(bin)));
}

Owned<GstElement> child(GstElement& bin, const char* name) {
    return Owned<GstElement>(gst_bin_get_by_name(GST_BIN(&bin), name));
}

Owned<GstPad> entryOf(GstElement& element) {
    return Owned<GstPad>(gst_element_get_static_pad(&element, "sink"));
}

// Decodes a track, passes it through `filters` and hands it to an appsink named "out".
Owned<GstElement> branch(std::string_view filters, std::string_view sinkSettings) {
    // The queue is bounded by size alone, so that neither track can starve the other.
    Owned<GstElement> bin = parse(fmt::format(
        "bin.( queue name=in max-size-buffers=0 max-size-time=0 max-size-bytes=2000000 ! decodebin name=decoder ! {} ! "
        "appsink name=out enable-last-sample=false {} )",
        filters, sinkSettings));
    gst_element_add_pad(bin.get(), gst_ghost_pad_new("sink", entryOf(*child(*bin, "in")).get()));
    return bin;
}

int side(const GstCaps& caps, const char* name) {
    int pixels = 0;
    if (gst_caps_get_size(&caps) > 0) gst_structure_get_int(gst_caps_get_structure(&caps, 0), name, &pixels);
    return pixels;
}

bool decodable(const GstCaps& caps) {
    GList* decoders = gst_element_factory_list_get_elements(GST_ELEMENT_FACTORY_TYPE_DECODER, GST_RANK_MARGINAL);
    GList* fitting = gst_element_factory_list_filter(decoders, &caps, GST_PAD_SINK, false);
    const bool found = fitting != nullptr || gst_structure_has_name(gst_caps_get_structure(&caps, 0), "audio/x-raw");
    gst_plugin_feature_list_free(fitting);
    gst_plugin_feature_list_free(decoders);
    return found && side(caps, "width") <= longestSide && side(caps, "height") <= longestSide;
}

// The file is read as MP4 whatever it holds, so it cannot pose as a playlist; and nothing here follows the addresses
// in a reference movie, which the demuxer only announces. Sound leaves through our mixer and needs no device.
class Pipeline {
public:
    Pipeline(const std::filesystem::path& file, Showing& showing, Soundtrack& soundtrack)
        : showing_(showing), soundtrack_(soundtrack) {
        gst_bin_add_many(GST_BIN(pipeline_.get()), pictures_.get(), sound_.get(), nullptr);
        g_object_set(child(*pipeline_, "file").get(), "location", file.c_str(), nullptr);
        const Owned<GstElement> demuxer = child(*pipeline_, "demuxer");
        g_signal_connect(demuxer.get(), "pad-added", G_CALLBACK(&attachTrack), this);
        g_signal_connect(demuxer.get(), "no-more-pads", G_CALLBACK(&announceTracks), nullptr);
        g_signal_connect(child(*pictures_, "decoder").get(), "element-added", G_CALLBACK(&limitThreads), nullptr);
        receive(*pictures_, &takePicture);
        receive(*sound_, &takeSound);
    }

    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    ~Pipeline() { gst_element_set_state(pipeline_.get(), GST_STATE_NULL); }

    void run() {
        const Owned<GstBus> bus(gst_element_get_bus(pipeline_.get()));
        // A failure to start comes as a message like any other.
        gst_element_set_state(pipeline_.get(), GST_STATE_PAUSED);
        bool playing = false;
        while (!showing_.closed) {
            if (const Owned<GstMessage> message{gst_bus_timed_pop(bus.get(), betweenLooks)}) handle(*message);
            if (playing || !askedToPlay()) continue;
            gst_element_set_state(pipeline_.get(), GST_STATE_PLAYING);
            playing = true;
        }
    }

private:
    bool askedToPlay() {
        const std::lock_guard lock(showing_.mutex);
        return !showing_.picture.pixels.empty();
    }

    void handle(GstMessage& message) {
        if (message.type == GST_MESSAGE_ERROR) {
            GError* error = nullptr;
            gst_message_parse_error(&message, &error, nullptr);
            throwIfSet(error);
        }
        if (message.type == GST_MESSAGE_APPLICATION) reviewTracks();
        if (message.type == GST_MESSAGE_ASYNC_DONE && !prepared_) becomeReady();
        if (message.type == GST_MESSAGE_EOS) startOver();
    }

    void reviewTracks() {
        if (!gst_pad_is_linked(entryOf(*pictures_).get())) throw std::runtime_error(noPicture);
        if (gst_pad_is_linked(entryOf(*sound_).get()) || !GST_OBJECT_PARENT(sound_.get())) return;
        // A branch without a track would keep the whole from getting ready.
        gst_bin_remove(GST_BIN(pipeline_.get()), sound_.get());
        gst_element_set_state(sound_.get(), GST_STATE_NULL);
    }

    void becomeReady() {
        const Owned<GstSample> first(gst_app_sink_try_pull_preroll(GST_APP_SINK(child(*pictures_, "out").get()), 0));
        if (!first) throw std::runtime_error(noPicture);
        const GstCaps& caps = *gst_sample_get_caps(first.get());
        const std::lock_guard lock(showing_.mutex);
        showing_.status.width = side(caps, "width");
        showing_.status.height = side(caps, "height");
        showing_.status.ready = prepared_ = true;
    }

    void startOver() {
        if (!gst_element_seek_simple(pipeline_.get(), GST_FORMAT_TIME, GST_SEEK_FLAG_FLUSH, 0)) {
            throw std::runtime_error("the video cannot start over");
        }
        const std::lock_guard lock(showing_.mutex);
        ++showing_.status.ends;
    }

    void receive(GstElement& branch, GstFlowReturn (*take)(GstAppSink*, void*)) {
        GstAppSinkCallbacks callbacks{};
        callbacks.new_sample = take;
        gst_app_sink_set_callbacks(GST_APP_SINK(child(branch, "out").get()), &callbacks, this, nullptr);
    }

    // The rest runs on GStreamer's threads. It changes no state and no bin there: that can deadlock with the closing.

    static void limitThreads(GstBin* /*decoder*/, GstElement* element, void* /*unused*/) {
        if (g_object_class_find_property(G_OBJECT_GET_CLASS(element), "max-threads")) {
            g_object_set(element, "max-threads", decoderThreads, nullptr);
        }
    }

    // The first usable track of each kind takes its branch.
    static void attachTrack(GstElement* /*demuxer*/, GstPad* track, Pipeline* self) {
        const Owned<GstCaps> caps(gst_pad_get_current_caps(track));
        if (!caps || !decodable(*caps)) return;
        const std::string_view name = GST_PAD_NAME(track);
        if (name.starts_with("video")) gst_pad_link(track, entryOf(*self->pictures_).get());
        if (name.starts_with("audio")) gst_pad_link(track, entryOf(*self->sound_).get());
    }

    static void announceTracks(GstElement* demuxer, void* /*unused*/) {
        gst_element_post_message(demuxer, gst_message_new_application(nullptr, gst_structure_new_empty("tracks")));
    }

    static GstFlowReturn takePicture(GstAppSink* sink, void* pipeline) {
        Pipeline& self = *static_cast<Pipeline*>(pipeline);
        const Owned<GstSample> sample(gst_app_sink_pull_sample(sink));
        if (!sample) return GST_FLOW_OK;
        Bitmap& shared = self.showing_.picture;
        Bitmap& next = self.nextPicture_;
        std::unique_lock lock(self.showing_.mutex);
        if (next.width != shared.width || next.height != shared.height) next = Bitmap(shared.width, shared.height);

        // The frame loop must not wait for the scaling.
        lock.unlock();
        if (!self.scaler_.scale(*sample, next)) return GST_FLOW_ERROR;
        lock.lock();
        if (next.width != shared.width || next.height != shared.height) return GST_FLOW_OK;
        shared.pixels.swap(next.pixels);
        ++shared.revision;
        return GST_FLOW_OK;
    }

    static GstFlowReturn takeSound(GstAppSink* sink, void* pipeline) {
        const Owned<GstSample> sample(gst_app_sink_pull_sample(sink));
        GstMapInfo mapped;
        if (!sample || !gst_buffer_map(gst_sample_get_buffer(sample.get()), &mapped, GST_MAP_READ)) return GST_FLOW_OK;
        static_cast<Pipeline*>(pipeline)->soundtrack_.push(
            {reinterpret_cast<const std::int16_t*>(mapped.data), mapped.size / sizeof(std::int16_t)});
        gst_buffer_unmap(gst_sample_get_buffer(sample.get()), &mapped);
        return GST_FLOW_OK;
    }

    Showing& showing_;
    Soundtrack& soundtrack_;
    bool prepared_ = false;
    FrameScaler scaler_;
    Bitmap nextPicture_;
    // The demuxer stays outside decodebin, which now and then swallows the error of a file that fails at once.
    Owned<GstElement> pipeline_ = parse("filesrc name=file ! qtdemux name=demuxer");
    // videoflip sets upright what a phone has filmed on its side. With qos a slow box skips pictures and keeps time.
    Owned<GstElement> pictures_ =
        branch("videoconvert ! videoflip video-direction=auto ! queue max-size-buffers=2", "caps=video/x-raw qos=true");
    Owned<GstElement> sound_ = branch(
        fmt::format("audioconvert ! audioresample ! audio/x-raw,format={},layout=interleaved,rate={},channels={}",
                    G_BYTE_ORDER == G_LITTLE_ENDIAN ? "S16LE" : "S16BE", sampleRate, soundChannels),
        fmt::format("ts-offset={}", -soundLead));
};

}  // namespace

void runPipeline(const std::filesystem::path& file, Showing& showing, Soundtrack& soundtrack) {
    GError* error = nullptr;
    gst_init_check(nullptr, nullptr, &error);
    throwIfSet(error);
    Pipeline(file, showing, soundtrack).run();
}

}  // namespace bingo::platform
