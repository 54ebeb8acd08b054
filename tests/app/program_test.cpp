// The real programs, run as a technician or a service manager runs them.
#include <algorithm>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "host/virtual_display.hpp"
#include "standin/http_front.hpp"

namespace bingo {
namespace {

using host::builtProgram;
using host::ChildProcess;
using testing::HasSubstr;

// The driver name "none" matches no video driver of SDL, so a command that went on to open a
// window could not do so. Each of these commands has to end by itself with its status and exactly
// one line of output.
TEST(Program, AnswersOrRefusesWithoutOpeningAWindow) {
    const host::TempFolder folder;
    // TOML turns the \n inside the quoted key into a real line break. The message must show it as
    // a space, or the output would have two lines.
    const std::string bad = folder.write("bad.toml", "[server]\n\"tv\\nhost\" = \"tv\"\n");
    const struct {
        std::vector<std::string> command;
        int status;
        std::string says;
    } cases[] = {
        {{"--version"}, 0, "bingo-tv 1."},
        {{"--fullscreen"}, 2, "--fullscreen"},
        {{"--config"}, 2, "--config"},
        {{"--config", "/no/such.toml"}, 2, "/no/such.toml"},
        {{"--config", bad}, 2, "bad.toml:2: unknown key server.tv host"},
        {{"--data-dir", bad}, 2, "--data-dir"},
    };
    // Taken by value, because the program's path is inserted in front of the arguments.
    for (auto [command, status, says] : cases) {
        command.insert(command.begin(), builtProgram("bingo-tv"));
        ChildProcess program(command, {"SDL_VIDEODRIVER=none"});
        EXPECT_EQ(program.wait(), status) << says;
        EXPECT_THAT(program.output(), HasSubstr(says));
        EXPECT_EQ(std::ranges::count(program.output(), '\n'), 1) << program.output();
    }
}

// The order of the members matters: the front refers to the server, and the config file needs the
// front's port. They are destroyed in reverse, so the front goes before its server.
class InARealWindow : public testing::Test {
protected:
    host::VirtualDisplay display;
    host::TempFolder folder;
    standin::Server server{standin::Options()};
    standin::HttpFront front{server};
    std::string config =
        folder.write("bingo.toml", fmt::format("server.top_level_label = \"localhost:{}\"", front.port()));
};

// With complete settings in the data folder the program passes from screen 0 to screen 1 without a
// key press.
TEST_F(InARealWindow, TheTelevisionOpensItsLobbyAndQuitsOnTheBackKey) {
    folder.write("settings.toml", "SVCODE = '00'\nSVBD = 25\nFLAG = 1\nVEXTA = 1\nVER = 1\nGRAPH = 1\n");
    ChildProcess program({builtProgram("bingo-tv"), "--config", config, "--data-dir", folder.path()},
                         display.environment());
    ASSERT_TRUE(program.waitForOutput("screen 0\nscreen 1\n")) << program.output();
    // The pictures are cached once the lobby's document, which announces them, has come through.
    EXPECT_TRUE(host::eventually([&] { return std::filesystem::exists(folder.path() / "pictures"); }));
    display.press("Escape");
    EXPECT_EQ(program.wait(), 0) << program.output();
}

// The data folder has no settings.toml at first, so the program stays on screen 0 until the keys
// have answered its questions.
TEST_F(InARealWindow, RealKeysTakeAFreshTelevisionThroughTheWizard) {
    ChildProcess program({builtProgram("bingo-tv"), "--config", config, "--data-dir", folder.path()},
                         display.environment());
    ASSERT_TRUE(program.waitForOutput("screen 0\n")) << program.output();
    // The second row types "sUl-1": the x is deleted again and the capital U is kept. In the
    // third, the 3 from the screen and the typed 9 make 39.
    const std::vector<std::string> answers[] = {
        {"Return"},
        {"s", "U", "x", "BackSpace", "l", "minus", "1", "Return"},
        // The 3 comes from the keyboard on the screen.
        {"Down", "Return", "9", "KP_Enter"},
        {"Right", "Left", "Return"},
        {"Right", "Return"},
        {"1"},
    };
    for (const auto& keys : answers) {
        for (const std::string& key : keys) display.press(key);
    }
    ASSERT_TRUE(program.waitForOutput("screen 3\n")) << program.output();
    display.press("Escape");
    EXPECT_EQ(program.wait(), 0) << program.output();
    // Read only after the program has ended, so that the file is in its final state.
    for (const char* line : {"SVCODE = \"sUl-1\"\n", "SVBD = 39\n", "GRAPH = 1\n", "VER = 2\n", "VEXTA = 1\n"}) {
        EXPECT_THAT(folder.read("settings.toml"), HasSubstr(line));
    }
}

// The console line is the sign that the key was handled; the cipher text itself is checked
// elsewhere.
TEST_F(InARealWindow, TheEncryptionTestEncryptsOnE) {
    ChildProcess program({builtProgram("bingo-cryptotest"), "--data-dir", folder.path()}, display.environment());
    ASSERT_TRUE(program.waitForOutput("screen 0\n")) << program.output();
    display.press("e");
    EXPECT_TRUE(program.waitForOutput("tentou encriptar\n")) << program.output();
    display.press("Escape");
    EXPECT_EQ(program.wait(), 0) << program.output();
}

// Both runs share one data folder: the first starts without settings, the second finds what the
// first one saved. Either way the phone must reach screen 1 without a working audio driver, and
// both signals must give status 0.
TEST_F(InARealWindow, ThePhoneSetsItselfUpWithoutSoundAndEndsCleanlyOnASignal) {
    std::vector<std::string> environment = display.environment();
    environment.insert(environment.end(), {"XDG_DATA_HOME=" + folder.path().string(), "SDL_AUDIODRIVER=none"});
    for (const int signal : {SIGTERM, SIGINT}) {
        ChildProcess program({builtProgram("bingo-phone"), "--config", config, "--windowed"}, environment);
        ASSERT_TRUE(program.waitForOutput("screen 1\n")) << program.output();
        program.signal(signal);
        EXPECT_EQ(program.wait(), 0) << program.output();
        EXPECT_THAT(folder.read("bingo-phone/settings.toml"), testing::ContainsRegex("CID = \"[0-9a-f]{16}\""));
    }
}

// An advert of 100 MB takes long enough to write that the signal can arrive in the middle of it.
TEST_F(InARealWindow, TheTelevisionEndsCleanlyAtOnceWhileItSavesALargeAdvert) {
    namespace fs = std::filesystem;
    constexpr std::size_t advertBytes = 100'000'000;
    front.withServer([](standin::Server& server) {
        server.inject(standin::edited([](std::string& body) { body.resize(advertBytes, '\0'); }), "img/video.mp4");
    });
    // The classic layout begins with the advert.
    folder.write("settings.toml", "SVCODE = '00'\nSVBD = 25\nFLAG = 1\nVEXTA = 1\nVER = 1\nGRAPH = 2\n");
    ChildProcess program({builtProgram("bingo-tv"), "--config", config, "--data-dir", folder.path()},
                         display.environment());
    const fs::path copy = folder.path() / "adv.mp4";
    const fs::path draft = folder.path() / "adv.mp4.part";
    // Waits for either file, since a fast disk may have turned the draft into the finished copy
    // between two looks.
    ASSERT_TRUE(host::eventually([&] { return fs::exists(draft) || fs::exists(copy); })) << program.output();
    program.signal(SIGTERM);

    EXPECT_EQ(program.wait(std::chrono::seconds(10)), 0) << program.output();
    EXPECT_FALSE(fs::exists(draft));
    // Both outcomes of the race are valid: a copy of full length, or no copy and a message that
    // the writing was given up. A short file under the final name is not.
    if (fs::exists(copy)) {
        EXPECT_EQ(fs::file_size(copy), advertBytes);
    } else {
        EXPECT_THAT(program.output(), HasSubstr("gave up writing " + copy.string()));
    }
}

}  // namespace
}  // namespace bingo
