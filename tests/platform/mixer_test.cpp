/*
 * Plays clips through the real mixer and judges it by the samples that reach SDL's disk driver.
 * steadyWav makes clips of one constant level, so clips that overlap add up to a known sum, which
 * hears then looks for in the output file. The fixture sets SDL's environment variables before a
 * test makes its Mixer, and again for each test, which undoes what the driver test spoils. The
 * last test needs no device and works on a Soundtrack alone.
 */
#include "platform/mixer.hpp"

#include <algorithm>
#include <cstring>

#include <gmock/gmock.h>

#include "host/eventually.hpp"
#include "host/temp_folder.hpp"
#include "platform/assets.hpp"
#include "rig/simulated_services.hpp"

namespace bingo::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

template <class Number>
std::string bytesOf(Number number) {
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

// Five seconds at one level, so that what is heard tells which clips are playing.
std::string steadyWav(std::int16_t level) {
    std::string samples;
    for (int i = 0; i < 5 * sampleRate; ++i) samples += bytesOf(level);
    const auto size = static_cast<int>(samples.size());
    // The size after RIFF counts what follows it: 36 bytes of header and the samples. The numbers
    // go out in the machine's own byte order, which has to be little-endian for a WAV file.
    return "RIFF" + bytesOf(36 + size) + "WAVEfmt " + bytesOf(16) + bytesOf<short>(1) + bytesOf<short>(1) +
           bytesOf(sampleRate) + bytesOf(sampleRate * 2) + bytesOf<short>(2) + bytesOf<short>(16) + "data" +
           bytesOf(size) + samples;
}

// SDL's "disk" driver writes to a file what a loudspeaker would get.
class RealMixer : public testing::Test {
protected:
    RealMixer() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder.path() / "heard").c_str(), 1);
    }

    bool hears(int lowest, int highest) const {
        return host::eventually([&] {
            const std::string bytes = folder.read("heard");
            // One sample more than needed leaves room for an odd last byte. The spare is zero, so
            // a range that includes zero would match at once.
            std::vector<std::int16_t> samples(bytes.size() / 2 + 1);
            std::memcpy(samples.data(), bytes.data(), bytes.size());
            return std::ranges::any_of(samples, [&](int sample) { return sample >= lowest && sample <= highest; });
        });
    }

    host::TempFolder folder;
    rig::SimulatedConsole console;
};

TEST_F(RealMixer, PlaysTheShowsOwnClips) {
    Mixer mixer(assetFolder() / "sound", console);
    mixer.play("numbers/90", 1);
    EXPECT_TRUE(hears(2000, 32'767));
}

TEST_F(RealMixer, OverlapsClipsAndSoundtrackAndPrefersAnOperatorsRecording) {
    std::filesystem::copy(assetFolder() / "sound/numbers/1.ogg", folder.path() / "voice.ogg");
    folder.write("voice.wav", steadyWav(10'000));
    folder.write("drums.wav", steadyWav(16'000));
    {
        Mixer mixer(folder.path(), console);
        for (const char* clip : {"missing", "missing", "voice"}) mixer.play(clip, 1);
        mixer.play("drums", 0.5);
        // 10,000 at full volume and 16,000 at half make 18,000; the soundtrack's 5,000 then makes
        // 23,000.
        EXPECT_TRUE(hears(17'990, 18'010));
        mixer.soundtrack().push(std::vector<std::int16_t>(sampleRate / 2, 5000));
        EXPECT_TRUE(hears(22'990, 23'010));
    }
    EXPECT_THAT(console.failures, ElementsAre(HasSubstr("missing")));
}

TEST_F(RealMixer, GoesOnWithoutADriverOrADevice) {
    // The output file is spoilt first, while the driver is still a good one; the second round
    // names a driver that does not exist.
    for (const char* spoilt : {"SDL_DISKAUDIOFILE", "SDL_AUDIODRIVER"}) {
        setenv(spoilt, "/no/such/thing", 1);
        console.lines.clear();
        {
            Mixer mixer(assetFolder() / "sound", console);
            for (int i = 0; i < 100; ++i) mixer.play("numbers/1", 1);
        }
        EXPECT_THAT(console.lines, ElementsAre(HasSubstr("no sound"))) << spoilt;
    }
}

TEST(Soundtrack, DoesNotPileUpWhileNobodyListens) {
    Soundtrack soundtrack;
    for (std::int16_t tenth = 1; tenth <= 100; ++tenth) soundtrack.push(std::vector(sampleRate / 5, tenth));
    std::vector<std::int16_t> out(2);
    soundtrack.take(out);
    // Each push has its own level from 1 to 100, so a first sample above 90 comes from the last
    // ten pushes, and older sound was dropped.
    EXPECT_GT(out[0], 90);
}

}  // namespace
}  // namespace bingo::platform
