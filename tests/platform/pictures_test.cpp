/*
 * Loads pictures over HTTP from a loopback server, through the real client, decoder and disk
 * cache, and checks what is shown, fetched and kept. Each load builds a new stage over the same
 * data folder, so a second load can profit only from the copy on disk. The server's connection
 * count tells whether the picture came from there or was fetched again.
 */
#include "stage/pictures.hpp"

#include <gmock/gmock.h>

#include "host/eventually.hpp"
#include "host/temp_folder.hpp"
#include "platform/data_folder.hpp"
#include "platform/http_client.hpp"
#include "platform/picture_decoder.hpp"
#include "platform/raw_server.hpp"
#include "rig/rig.hpp"
#include "standin/media.hpp"

namespace bingo::platform {
namespace {

using test::rawReply;

class RealPictures : public testing::Test {
protected:
    // On a new stage each time, as after a restart. The width of the picture shown; 0 after an error.
    int load(const std::string& path) {
        Stage stage({rig.console, rig.settings, files, http, decoder, rig.audio, rig.video, rig.device},
                    [](int, Object&) {});
        stage.frame(0);
        Image& image = stage.root().add<Image>();
        bool answered = false;
        loadPicture({.url = server.url(path),
                     .target = image,
                     .onLoaded = [&] { answered = true; },
                     .onError = [&](const std::string&) { answered = true; }});
        EXPECT_TRUE(host::eventually([&] { return stage.frame(0.01), answered; }));
        const auto* bitmap = image.sprite.as<std::shared_ptr<const Bitmap>>();
        return bitmap ? (*bitmap)->width : 0;
    }

    std::vector<std::filesystem::path> cached() const {
        std::error_code missing;
        // With the error code, a folder that does not exist yet gives an empty list instead of an
        // exception.
        return {std::filesystem::directory_iterator(folder.path() / "pictures", missing), {}};
    }

    std::string png = host::contentsOf(standin::mediaPath("logo-line.png"));
    // Each bad reply is a complete HTTP answer whose Content-Length fits its body, so half.png
    // shows its damage only when decoded. Bytes 16 to 23 of a PNG hold its width and height,
    // big-endian: vast.png claims 65,536 by 65,536. gone.png carries a good picture, so only its
    // status speaks against it.
    test::RawServer server{{
        {"logo.png", rawReply(200, png)},
        {"page.png", rawReply(200, "<html>Log in to use this network</html>")},
        {"half.png", rawReply(200, png.substr(0, png.size() / 2))},
        {"vast.png", rawReply(200, std::string(png).replace(16, 8, "\0\1\0\0\0\1\0\0", 8))},
        {"gone.png", rawReply(404, png)},
    }};
    host::TempFolder folder;
    rig::Rig rig{{.screens = [](int, Object&) {}}};
    DataFolder files{folder.path(), rig.console};
    HttpClient http;
    ImageDecoder decoder;
};

TEST_F(RealPictures, AreFetchedOnceAndAgainOnlyWhenTheCopyIsDamaged) {
    const int width = load("logo.png");
    EXPECT_GT(width, 0);
    EXPECT_EQ(load("logo.png"), width);
    EXPECT_EQ(server.connections, 1);

    ASSERT_EQ(cached().size(), 1U);
    std::filesystem::resize_file(cached()[0], 100);
    EXPECT_EQ(load("logo.png"), width);
    EXPECT_EQ(server.connections, 2);
    EXPECT_TRUE(host::contentsOf(cached()[0]) == png);
}

TEST_F(RealPictures, ThatDoNotDecodeAreNotCached) {
    for (const char* path : {"page.png", "half.png", "vast.png", "gone.png"}) EXPECT_EQ(load(path), 0) << path;
    EXPECT_THAT(cached(), testing::IsEmpty());
}

// A decoder that overlooks the end of its input can go round for ever in a chunk that is cut short.
TEST_F(RealPictures, AreRefusedWhereverTheyAreCutOff) {
    // The picture must have at least 200 bytes, or a cut would return the whole of it and decode.
    for (std::size_t length = 0; length < 200; ++length) EXPECT_FALSE(decoder.decode(png.substr(0, length))) << length;
}

}  // namespace
}  // namespace bingo::platform
