#include <csignal>
#include <limits>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "host/eventually.hpp"
#include "host/temp_folder.hpp"
#include "platform/stored_settings.hpp"
#include "rig/simulated_services.hpp"

namespace bingo::platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Storage : public testing::Test {
protected:
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename());
        return names;
    }

    ino_t inodeOf(const std::string& name) const {
        struct stat status {};
        stat(files.pathOf(name).c_str(), &status);
        return status.st_ino;
    }

    host::TempFolder folder;
    rig::SimulatedConsole console;
    DataFolder files{folder.path(), console};
};

TEST_F(Storage, AFileIsReplacedOnlyWhenItsBytesChange) {
    std::string bytes(200'000, '\0');
    ASSERT_TRUE(files.write("deep/file", bytes));
    const ino_t first = inodeOf("deep/file");
    ASSERT_TRUE(files.write("deep/file", bytes));
    EXPECT_EQ(inodeOf("deep/file"), first);

    bytes.back() = 'x';
    ASSERT_TRUE(files.write("deep/file", bytes));
    EXPECT_NE(inodeOf("deep/file"), first);
    EXPECT_TRUE(files.read("deep/file") == bytes);

    files.removeFolder("deep");
    EXPECT_FALSE(files.exists("deep/file"));
    EXPECT_EQ(files.read("deep/file"), std::nullopt);
    EXPECT_THAT(console.failures, IsEmpty());
}

TEST_F(Storage, AWriteThatRunsOutOfRoomIsReportedAndKeepsTheOldFile) {
    files.write("adv.mp4", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{1000, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = files.write("adv.mp4", std::string(5000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_THAT(console.failures, ElementsAre(HasSubstr("adv.mp4")));
    EXPECT_EQ(files.read("adv.mp4"), "old");
    EXPECT_THAT(entries(), ElementsAre("adv.mp4"));
}

TEST_F(Storage, AKilledWriterLeavesTheFileWholeAndNoPileOfDrafts) {
    const std::array versions{std::string(300'000, 'a'), std::string(200'000, 'b')};
    files.write("file", versions[0]);
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int i = 1; i < 10'000; ++i) files.write("file", versions.at(i % 2));
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 370 * round));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const std::string found = folder.read("file");
        ASSERT_TRUE(found == versions[0] || found == versions[1]) << found.size() << " bytes in round " << round;
    }
    files.write("file", "last");
    EXPECT_THAT(entries(), ElementsAre("file"));
}

TEST_F(Storage, SettingsComeBackAsTheyWereStored) {
    StoredSettings settings(files, console);
    settings.set("SVCODE", "00");
    settings.set("SVBD", 25);
    settings.commit();
    EXPECT_EQ(folder.read("settings.toml"), "SVBD = 25\nSVCODE = \"00\"\n");

    settings.set("LOWEST", std::numeric_limits<int>::min());
    settings.set("odd.key", "");
    settings.set("UAK1", std::string("São \"x\" '''\\\r\nVER = 2\t\x7F\u0085\u2028") + '\0');
    settings.commit();
    EXPECT_EQ(StoredSettings(files, console).values(), settings.values());

    settings.clear();
    settings.commit();
    EXPECT_THAT(StoredSettings(files, console).values(), IsEmpty());
    EXPECT_THAT(console.failures, IsEmpty());
}

TEST_F(Storage, ADamagedStoreIsSetAsideReportedAndReadAsEmpty) {
    for (const std::string& damage : std::vector<std::string>{"SVCODE = \"0", std::string(40, '\0'), "CID = \"\xFF\"",
                                                              "SVBD = 99999999999", "SVBD = 2.0", "[table]"}) {
        console.failures.clear();
        folder.write("settings.toml", "FLAG = 1\n" + damage);
        EXPECT_THAT(StoredSettings(files, console).values(), IsEmpty()) << damage;
        EXPECT_THAT(console.failures, ElementsAre(HasSubstr("damaged"))) << damage;
        EXPECT_THAT(entries(), ElementsAre("settings.toml.damaged"));
        EXPECT_EQ(folder.read("settings.toml.damaged"), "FLAG = 1\n" + damage);
    }
}

TEST_F(Storage, SettingsThatCannotBeSavedAreReportedAndStillHold) {
    DataFolder unwritable(folder.write("a-file", "") / "data", console);
    StoredSettings settings(unwritable, console);
    settings.set("SVBD", 25);
    settings.commit();
    settings.commit();
    EXPECT_EQ(settings.integer("SVBD"), 25);
    EXPECT_THAT(console.failures, ElementsAre(HasSubstr("settings.toml")));
}

}  // namespace
}  // namespace bingo::platform
