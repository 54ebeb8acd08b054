/*
 * Plays real MP4 files through VideoFiles, first directly and then inside the video screen.
 * RealVideo writes a file, opens it, and polls until the stream is ready, has failed or meets a
 * condition; each poll also drains the Soundtrack and remembers the loudest sample. Damaged and
 * unusual files are made from a good one by overwriting bytes at places the MP4 format fixes.
 * RealAdvert puts the same player behind a Journey, whose clock is virtual while the video runs in
 * real time, so its tests choose how much virtual time each frame takes.
 */
#include <algorithm>
#include <array>
#include <set>

#include <gmock/gmock.h>
#include <unistd.h>

#include "feed/anim.hpp"
#include "host/eventually.hpp"
#include "host/process_figures.hpp"
#include "host/temp_folder.hpp"
#include "lobby/advert_video.hpp"
#include "platform/raw_server.hpp"
#include "platform/video/video_files.hpp"
#include "rig/simulated_services.hpp"
#include "standin/media.hpp"
#include "support/journey.hpp"

// GStreamer's libraries keep no frame pointers, and without whole stacks their leaks cannot be told from ours.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "fast_unwind_on_malloc=0";
}

namespace bingo::platform {
namespace {

using namespace std::string_literals;
using host::eventually;

// One second of 180 by 320 pixels; its first track is the picture and its second the sound.
std::string portrait() {
    return host::contentsOf(standin::mediaPath("advert-portrait.mp4"));
}

std::string patched(std::string file, std::size_t place, const std::string& bytes) {
    // As many bytes are replaced as are put in, so the file keeps its length and the offsets
    // stored inside it still hold.
    return file.replace(place, bytes.size(), bytes);
}

std::string word(std::uint32_t number) {
    // MP4 numbers are big-endian: 0x10000 becomes the bytes 00 01 00 00.
    return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

std::string atom(const std::string& type, const std::string& content) {
    // The size of an atom counts its own 8 bytes of size and type, so 10 bytes of content give 18.
    return word(content.size() + 8) + type + content;
}

std::string referenceMovie(const std::string& url) {
    // The length of the address includes the zero byte that ends it.
    const std::string reference = atom("rdrf", word(0) + "url " + word(url.size() + 1) + url + '\0');
    return atom("ftyp", "qt  " + word(0) + "qt  ") + atom("moov", atom("rmra", atom("rmda", reference)));
}

class RealVideo : public testing::Test {
protected:
    // Until it is ready or has failed.
    void open(const std::string& bytes) {
        // The old stream is closed before its file is written anew.
        stream.reset();
        files.write("adv.mp4", bytes);
        stream = video->open("adv.mp4");
        pollUntil([&] { return status.ready; });
    }

    void play(int width, int height) {
        target = std::make_shared<Bitmap>(width, height);
        stream->play(target);
    }

    // Or until an error.
    void pollUntil(const std::function<bool()>& condition) {
        EXPECT_TRUE(eventually([&] {
            // An error ends the wait as well and does not fail it, so callers must look at
            // status.error themselves.
            status = stream->poll(0);
            listen();
            return condition() || !status.error.empty();
        }));
    }

    void listen() {
        std::array<std::int16_t, 512> sound{};
        soundtrack.take(sound);
        // Holds the highest sample since the test began and does not fall again in silence.
        loudest = std::max(loudest, *std::ranges::max_element(sound));
    }

    host::TempFolder folder;
    rig::SimulatedConsole console;
    DataFolder files{folder.path(), console};
    Soundtrack soundtrack;
    // Stands after files and soundtrack, which it uses, and before stream, so that members are
    // destroyed in the order stream, player, and then what the player uses. It is optional so that
    // a test can replace the player.
    std::optional<VideoFiles> video{std::in_place, files, soundtrack};
    std::unique_ptr<VideoStream> stream;
    VideoStream::Status status;
    std::shared_ptr<Bitmap> target;
    std::int16_t loudest = 0;
};

TEST_F(RealVideo, PlaysOpaquePicturesAtTheTargetsSizeWithSound) {
    open(host::contentsOf(standin::mediaPath("advert.mp4")));
    ASSERT_EQ(status.error, "");
    EXPECT_EQ(std::pair(status.width, status.height), std::pair(1920, 1080));
    // Opening alone, without play, must not let any sound out.
    EXPECT_EQ(loudest, 0);

    play(481, 271);
    // More than 200 different colours tell a real picture from a blank or plain one.
    pollUntil([&] { return std::set(target->pixels.begin(), target->pixels.end()).size() > 200 && loudest > 500; });
    EXPECT_EQ(status.error, "");
    EXPECT_EQ(target->pixels.size(), 481U * 271U);
    // The top byte of a pixel is its alpha.
    EXPECT_TRUE(std::ranges::all_of(target->pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; }));
}

TEST_F(RealVideo, LoopsAtItsOwnPaceAndTellsEachEndOnce) {
    open(portrait());
    EXPECT_EQ(std::pair(status.width, status.height), std::pair(180, 320));
    const auto start = std::chrono::steady_clock::now();
    play(90, 160);
    pollUntil([&] { return status.ends > 0; });
    const std::uint64_t picturesBefore = target->revision;

    // A frame so long that two ends fall into it.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    // status.ends is a running total that stood at 1 before the pause. Although the ends at two
    // and three seconds both fall into it, one poll may add no more than one of them.
    EXPECT_LE(stream->poll(0).ends, 2);
    pollUntil([&] { return status.ends == 4; });
    EXPECT_EQ(status.error, "");
    // Four rounds of one second take about four seconds, so catching up after the pause must not
    // have shortened them.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3900));
    EXPECT_GT(target->revision, picturesBefore);
}

TEST_F(RealVideo, PlaysWithoutUsableSoundAndSetsATurnedPictureUpright) {
    const std::string file = portrait();
    // The first five numbers of the track's 3 by 3 matrix, in 16.16 fixed point: 0, 1, 0, -1, 0.
    // The matrix starts 44 bytes after the "tkhd" tag begins. A quarter turn swaps the sides, so
    // 180 by 320 is reported as 320 wide.
    const std::string quarterTurn = word(0) + word(0x10000) + word(0) + word(0xFFFF0000) + word(0);
    const struct {
        const char* name;
        std::string bytes;
        int width;
    } cases[] = {
        {"no sound track", patched(file, file.rfind("trak"), "free"), 180},
        {"unknown sound codec", patched(file, file.rfind("mp4a"), "what"), 180},
        {"turned", patched(file, file.find("tkhd") + 44, quarterTurn), 320},
    };
    for (const auto& [name, bytes, width] : cases) {
        open(bytes);
        ASSERT_EQ(status.error, "") << name;
        EXPECT_EQ(status.width, width) << name;
        play(status.width / 4, status.height / 4);
        // Waiting for an end as well as a picture makes the whole file play through, with or
        // without its sound.
        pollUntil([&] { return status.ends > 0 && target->revision > 0; });
        EXPECT_EQ(status.error, "") << name;
    }
}

TEST_F(RealVideo, ABrokenOrHostileFileIsAnErrorAndOpensNothingElse) {
    // The linked film is a good one, so a player that followed a playlist or reference would
    // become ready. The count of connections shows in addition that the server was not even
    // contacted.
    const std::string file = portrait();
    const test::RawServer server({{"other.mp4", test::rawReply(200, file)}});
    const std::string remote = server.url("other.mp4");
    const std::string local = "file://" + folder.write("other.mp4", file).string();
    const auto playlist = [](const std::string& url) {
        return "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + url + "\n#EXT-X-ENDLIST\n";
    };
    // "free" marks an atom that readers skip, so renaming the first "trak" leaves the sound alone.
    // Width and height stand 28 bytes after the start of the "avc1" tag in the sample description,
    // 16 bits each; 0x7F00 makes both 32,512. The search runs from the end because the same tag
    // may also stand among the brands at the front.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"web page", "<html>Log in to use this network</html>"},
        {"only its start", file.substr(0, 200)},
        {"sound alone", patched(file, file.find("trak"), "free")},
        {"absurd size", patched(file, file.rfind("avc1") + 28, "\x7F\x00\x7F\x00"s)},
        {"remote playlist", playlist(remote)},
        {"local playlist", playlist(local)},
        {"remote reference", referenceMovie(remote)},
        {"local reference", referenceMovie(local)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        open(bytes);
        EXPECT_FALSE(status.ready);
        EXPECT_NE(status.error, "");
    }
    EXPECT_EQ(server.connections, 0);

    // Opening a missing file still gives a stream, and the error comes from polling it.
    stream = video->open("missing.mp4");
    pollUntil([&] { return status.ready; });
    EXPECT_NE(status.error, "");
}

TEST_F(RealVideo, LeavesNoThreadOrDescriptorBehind) {
    const auto showSeveral = [&](int count) {
        for (int i = 0; i < count; ++i) {
            open(portrait());
            play(90, 160);
            pollUntil([&] { return target->revision > 0; });
            // This one is closed while it is still being prepared.
            video->open("adv.mp4");
        }
        // The last stream goes before the player that opened it is replaced.
        stream.reset();
        video.emplace(files, soundtrack);
    };
    // A first round lets the libraries create what they keep for good, so that it is part of the
    // figures compared below.
    showSeveral(1);
    const int threads = host::entries(getpid(), "task");
    const int descriptors = host::entries(getpid(), "fd");
    showSeveral(8);
    EXPECT_EQ(host::entries(getpid(), "fd"), descriptors);
    // GLib keeps two idle threads for a while.
    EXPECT_TRUE(eventually([&] { return host::entries(getpid(), "task") <= threads + 2; }));
}

// The video screen on the virtual clock, with the real player in it.
class RealAdvert : public RealVideo, public Video {
protected:
    // The rig's disk is in memory, and the player needs a file.
    std::unique_ptr<VideoStream> open(const std::string& name) override {
        // The name must be in the rig's files already; at throws if it is not.
        files.write(name, tv->files.contents.at(name));
        return video->open(name);
    }

    void showUntilPlaying(const std::string& file) {
        tv.emplace(
            rig::Setup{.settings = rig::television(), .server = {.video = {file}}, .firstScreen = 5, .video = this});
        advert = tv->stage().root().get<Videoload>();
        // Virtual time runs until the screen begins to prepare the video; after that the frames
        // take no virtual time at all.
        ASSERT_TRUE(tv->advanceUntil([&] { return advert->PlayController == Videoload::preparing; }, 3));
        // With the clock stopped, so that a slow machine cannot use up the screen's patience.
        runUntil(0, [&] { return advert->PlayController == Videoload::playing; });
    }

    void runUntil(double frameTime, const std::function<bool()>& condition) {
        EXPECT_TRUE(eventually([&] {
            tv->frame(frameTime);
            listen();
            // The wait also ends when the screen has gone and advert is empty, which keeps
            // condition from using it. Callers therefore check the screen number before they touch
            // advert again.
            return !advert || condition();
        }));
    }

    const Bitmap& shown() const { return **advert->videoTex->sprite.as<std::shared_ptr<const Bitmap>>(); }

    // As a member of the derived class it is destroyed before the player in RealVideo, so the
    // stage lets go of its stream first.
    std::optional<Journey> tv;
    Ref<Videoload> advert;
};

TEST_F(RealAdvert, ALandscapeFileIsSeenAndHeardAtHalfItsSize) {
    showUntilPlaying("advert.mp4");
    runUntil(0.01,
             [&] { return loudest > 500 && std::set(shown().pixels.begin(), shown().pixels.end()).size() > 200; });
    ASSERT_EQ(tv->screen(), 5);
    EXPECT_EQ(std::pair(shown().width, shown().height), std::pair(960, 540));
}

TEST_F(RealAdvert, APortraitFilePlaysTwiceAndTheCurtainThenLeadsToTheLobby) {
    showUntilPlaying("advert-portrait.mp4");
    const auto start = std::chrono::steady_clock::now();
    // A virtual millisecond per frame keeps the screen's own clock far slower than the video.
    runUntil(0.001, [&] { return advert->cortina->integer(anim::NextAnim) == anim::curtainsClose; });
    ASSERT_EQ(tv->screen(), 5);
    // One round lasts a second, so 1.5 seconds cannot pass with a single showing.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    EXPECT_EQ(std::pair(shown().width, shown().height), std::pair(90, 160));
    EXPECT_GT(shown().revision, 0U);
    EXPECT_TRUE(tv->waitForScreen(1, 3));
}

}  // namespace
}  // namespace bingo::platform
