/*
 * Plays short clips and a soundtrack from a worker thread, so that a slow device or disk does not
 * hold up the caller. `play` puts cues into a queue guarded by a mutex; `work` takes them out one
 * by one and hands them to `Output`, which owns the device. Between cues the worker tends the
 * device: it closes a lost one, tries again later and frees clips that have ended. SDL's audio
 * thread fetches the soundtrack through a hook.
 */
#include "platform/mixer.hpp"

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

// The header leaves part of itself without C linkage.
extern "C" {
#include <alsa/asoundlib.h>
}

namespace bingo::platform {
namespace {

using Clock = std::chrono::steady_clock;
using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

// Limits both the clips that sound at once and the cues that wait.
constexpr int mostVoices = 16;
constexpr int blockFrames = 1024;
constexpr std::chrono::seconds betweenTidyings{1};
constexpr std::chrono::seconds betweenAttempts{30};

void reportNoSound(Console& console) {
    console.line(fmt::format("no sound: {}", SDL_GetError()));
}

}  // namespace

// The open device and the clips that it plays. Only the worker touches it.
class Mixer::Output {
public:
    explicit Output(Mixer& mixer) : mixer_(mixer) { SDL_AddEventWatch(&noticeLoss, this); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    ~Output() {
        SDL_DelEventWatch(&noticeLoss, this);
        close();
        // SDL frees what it keeps for a thread only if it has started that thread itself.
        SDL_TLSCleanup();
    }

    void maintain() {
        // Closing comes first, so that a lost device can be opened again in the same pass if the
        // last attempt is long enough ago.
        if (lost_.exchange(false)) close();
        if (!open_ && Clock::now() >= nextAttempt_) open();
        std::erase_if(playing_, [](const auto& voice) { return Mix_Playing(voice.first) == 0; });
    }

    void play(const Cue& cue) {
        // Cues that arrive without a device are dropped, not saved up for a later one.
        if (!open_) return;
        Chunk chunk = load(cue.clip);
        if (!chunk) return;
        // A volume of 0.5 becomes 64 of SDL_mixer's 128; values outside 0 to 1 are clamped.
        Mix_VolumeChunk(chunk.get(), static_cast<int>(std::clamp(cue.volume, 0.0, 1.0) * MIX_MAX_VOLUME));
        const int voice = Mix_PlayChannel(-1, chunk.get(), 0);
        // The clip must live while it sounds, so it is kept under its channel. Replacing an entry
        // frees a clip that had ended there but was not yet tidied away. Without a free channel,
        // the new clip is freed on return.
        if (voice >= 0) playing_.insert_or_assign(voice, std::move(chunk));
    }

private:
    // May run on another thread than the worker, so it only sets an atomic flag, and `maintain`
    // does the closing.
    static int noticeLoss(void* self, SDL_Event* event) {
        if (event->type == SDL_AUDIODEVICEREMOVED && !event->adevice.iscapture)
            static_cast<Output*>(self)->lost_ = true;
        return 0;
    }

    static void mixSoundtrack(void* soundtrack, Uint8* out, int bytes) {
        // `bytes` counts bytes and the soundtrack wants samples of two bytes: 4096 bytes are 2048
        // samples.
        static_cast<Soundtrack*>(soundtrack)
            ->take({reinterpret_cast<std::int16_t*>(out), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
    }

    void open() {
        // The time is still the clock's epoch only before the first attempt, so a box without
        // sound reports it once and not every 30 seconds.
        const bool first = nextAttempt_ == Clock::time_point();
        nextAttempt_ = Clock::now() + betweenAttempts;
        open_ = Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, soundChannels, blockFrames, nullptr, 0) == 0;
        if (open_) {
            Mix_AllocateChannels(mostVoices);
            Mix_HookMusic(&mixSoundtrack, &mixer_.soundtrack_);
        } else if (first) {
            reportNoSound(mixer_.console_);
        }
    }

    void close() {
        if (!std::exchange(open_, false)) return;
        // The hook and the clips go while the device is still open, so that nothing is being
        // played from them when it closes.
        Mix_HookMusic(nullptr, nullptr);
        playing_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    Chunk load(const std::string& clip) {
        for (const char* ending : {".wav", ".ogg"}) {
            const std::filesystem::path file = mixer_.folder_ / (clip + ending);
            if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) return {chunk, &Mix_FreeChunk};
        }
        // `second` is true only for a clip not reported before: one report a clip, though each cue
        // tries the files again. The error is that of the last ending tried.
        if (reported_.insert(clip).second) {
            mixer_.console_.failure(fmt::format("cannot play {}: {}", clip, Mix_GetError()));
        }
        return {nullptr, &Mix_FreeChunk};
    }

    Mixer& mixer_;
    bool open_ = false;
    std::atomic<bool> lost_ = false;
    Clock::time_point nextAttempt_;
    std::map<int, Chunk> playing_;
    std::set<std::string> reported_;
};

Mixer::Mixer(std::filesystem::path folder, Console& console) : folder_(std::move(folder)), console_(console) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        worker_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
    } else {
        reportNoSound(console_);
    }
}

Mixer::~Mixer() {
    // No worker means that the audio subsystem did not start, so there is nothing to shut down.
    if (!worker_.joinable()) return;
    // Assigning an empty thread asks the old one to stop and joins it. Its `Output` has thus
    // closed the device before SDL's audio ends.
    worker_ = {};
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::play(const std::string& clip, double volume) {
    const std::lock_guard lock(mutex_);
    // When the queue is full the new cue is dropped, so the caller does not wait.
    if (cues_.size() < mostVoices) cues_.push_back({clip, volume});
    cueArrived_.notify_one();
}

void Mixer::work(const std::stop_token& stop) {
    // On this thread ALSA would write eight lines of its own at every look for a device that is not there.
    snd_lib_error_set_local([](const char*, int, const char*, int, const char*, va_list) {});
    // Lives on the worker's stack, so the device is opened, used and closed on this one thread.
    Output output(*this);
    do {
        output.maintain();
        if (const std::optional<Cue> cue = nextCue(stop)) output.play(*cue);
    } while (!stop.stop_requested());
}

std::optional<Mixer::Cue> Mixer::nextCue(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // Wakes for a cue, for a stop, or after a second, so that `maintain` also runs when nothing is
    // played. The lock ends with this function, so loading a clip does not block `play`.
    if (!cueArrived_.wait_for(lock, stop, betweenTidyings, [this] { return !cues_.empty(); })) return std::nullopt;
    Cue cue = std::move(cues_.front());
    cues_.pop_front();
    return cue;
}

}  // namespace bingo::platform
