/*
 * Checks that files and settings on disk stay whole through rewrites, full disks, killed writers
 * and an early end of the program. Most tests write through a DataFolder and then look at the
 * folder directly, where a forgotten draft would show up as an extra entry. Inode numbers tell a
 * replaced file from an untouched one. Lack of room is simulated with the process's file size
 * limit, which each test must put back. StoredSettings is tested on top of the same DataFolder, by
 * reading the store again with a new object.
 */
#include <csignal>
#include <limits>
#include <set>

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

// The bytes of a large file. A string constructor of this size looks like a mistake to clang-tidy.
std::string filled(std::size_t size, char letter) {
    std::string bytes;
    bytes.resize(size, letter);
    return bytes;
}

// Nothing if it does not finish in time.
std::optional<bool> outcomeOf(SaveRequest& request) {
    std::optional<bool> outcome;
    // The request answers with an empty optional while the save is going on, so true and false
    // both end the wait.
    host::eventually([&] { return (outcome = request.finished()).has_value(); });
    return outcome;
}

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
        // The zeroed status makes a file that cannot be found come out as inode 0.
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

    // Only the last of 200,000 bytes differs and the size stays the same, so neither the size nor
    // the beginning of the file can tell the two versions apart.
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
    // Only the soft limit is lowered. The hard one stays, since an ordinary process could not
    // raise it again afterwards.
    const rlimit tight{1000, usual.rlim_max};
    // By default this signal ends the process; when it is ignored, the write that passes the limit
    // fails with an error instead.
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
    // The versions differ in length and letter, so a cut or mixed file equals neither.
    const std::array versions{std::string(300'000, 'a'), std::string(200'000, 'b')};
    files.write("file", versions[0]);
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        // A failed fork returns -1, and kill with -1 would go to every process this user may
        // signal, so the test has to stop here.
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int i = 1; i < 10'000; ++i) files.write("file", versions.at(i % 2));
            // _exit keeps the child from going on with the parent's test and from running its exit
            // handlers.
            _exit(0);
        }
        // The pause grows from 500 to 11,230 microseconds over the 30 rounds, so the kill falls at
        // different points of the writing.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 370 * round));
        kill(writer, SIGKILL);
        // Once the writer has been waited for, it can no longer change the file that is read next.
        waitpid(writer, nullptr, 0);
        const std::string found = folder.read("file");
        ASSERT_TRUE(found == versions[0] || found == versions[1]) << found.size() << " bytes in round " << round;
    }
    // One more ordinary write must leave just the file itself, whatever drafts the killed writers
    // left.
    files.write("file", "last");
    EXPECT_THAT(entries(), ElementsAre("file"));
}

TEST_F(Storage, ASavedFileIsReadWholeAtEveryMomentAndTheLaterOfTwoSavesWins) {
    const std::array versions{filled(3'000'000, 'o'), filled(9'000'000, 'a'), filled(5'000'000, 'b')};
    files.write("deep/adv.mp4", versions[0]);
    // Its request goes at once, and the save goes on.
    static_cast<void>(files.save("deep/adv.mp4", versions[1]));
    const std::unique_ptr<SaveRequest> later = files.save("deep/adv.mp4", versions[2]);
    std::set<std::size_t> seen;
    while (!later->finished()) {
        const std::optional<std::string> found = files.read("deep/adv.mp4");
        // Each read has to equal exactly one of the three versions. The comparison stays inside
        // ASSERT_TRUE so that a failure prints a size and not millions of bytes.
        ASSERT_TRUE(found && std::ranges::count(versions, *found) == 1) << (found ? found->size() : 0) << " bytes";
        seen.insert(found->size());
    }
    // The outcome can be asked for again after the loop has already received it.
    EXPECT_EQ(later->finished(), true);
    EXPECT_TRUE(files.read("deep/adv.mp4") == versions[2]);
    // The old size must have been seen at least once, which shows that save returned before the
    // new bytes were in place.
    EXPECT_THAT(seen, testing::Contains(versions[0].size()));
    EXPECT_THAT(std::vector(fs::directory_iterator(folder.path() / "deep"), {}), testing::SizeIs(1));
    EXPECT_THAT(console.failures, IsEmpty());
}

TEST_F(Storage, ASaveThatRunsOutOfRoomIsReportedWhenItEndsAndKeepsTheOldFile) {
    files.write("adv.mp4", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // In the middle of the second block.
    const rlimit tight{6'000'000, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::unique_ptr<SaveRequest> request = files.save("adv.mp4", filled(10'000'000, 'x'));
    const std::optional<bool> saved = outcomeOf(*request);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(saved, false);
    EXPECT_THAT(console.failures, ElementsAre(HasSubstr("adv.mp4")));
    EXPECT_EQ(files.read("adv.mp4"), "old");
    EXPECT_THAT(entries(), ElementsAre("adv.mp4"));

    // The parent of this folder is an ordinary file, so the folder cannot be created and the save
    // has to fail.
    DataFolder unwritable(folder.write("a-file", "") / "data", console);
    EXPECT_EQ(outcomeOf(*unwritable.save("adv.mp4", "new")), false);
    EXPECT_THAT(console.failures, ElementsAre(HasSubstr("adv.mp4"), HasSubstr("a-file/data/adv.mp4")));
}

TEST_F(Storage, SavesThatAreNotOverWhenTheProgramEndsAreGivenUpAndLeaveTheOldFiles) {
    files.write("adv.mp4", "old");
    const std::string large = filled(64'000'000, 'x');
    {
        DataFolder ending(folder.path(), console);
        const std::unique_ptr<SaveRequest> first = ending.save("adv.mp4", large);
        const std::unique_ptr<SaveRequest> second = ending.save("later", "new");
    }
    const std::string found = folder.read("adv.mp4");
    ASSERT_TRUE(found == "old" || found == large) << found.size() << " bytes";
    EXPECT_THAT(console.failures, IsEmpty());
    // Either result is right, depending on the speed of the disk. If the first save was given up,
    // so was the second, with one console line for each; if the first was finished, the second
    // must be there too. Giving up is not counted as a failure.
    if (found == "old") {
        EXPECT_THAT(entries(), ElementsAre("adv.mp4"));
        EXPECT_THAT(console.lines, ElementsAre(HasSubstr("gave up writing"), HasSubstr("later")));
    } else {
        EXPECT_THAT(entries(), testing::UnorderedElementsAre("adv.mp4", "later"));
    }
}

TEST_F(Storage, SettingsComeBackAsTheyWereStored) {
    StoredSettings settings(files, console);
    settings.set("SVCODE", "00");
    settings.set("SVBD", 25);
    settings.commit();
    // The keys come out sorted, not in the order they were set, and the string keeps its quotes,
    // so "00" does not turn into a number.
    EXPECT_EQ(folder.read("settings.toml"), "SVBD = 25\nSVCODE = \"00\"\n");

    settings.set("LOWEST", std::numeric_limits<int>::min());
    // Without quotes, TOML would read the dot in this key as a table and a key inside it.
    settings.set("odd.key", "");
    // The line break followed by VER = 2 would become a setting of its own if it were written as
    // it is. The zero byte is appended separately, because a string made from a literal stops at
    // the first one.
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
        // A good line stands before each damage, so an empty result shows that the store is not
        // read in part. 99999999999 is sound TOML but does not fit an int.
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
    // The second commit fails like the first, yet the one report expected below shows that it is
    // not repeated.
    settings.commit();
    EXPECT_EQ(settings.integer("SVBD"), 25);
    EXPECT_THAT(console.failures, ElementsAre(HasSubstr("settings.toml")));
}

}  // namespace
}  // namespace bingo::platform
