/*
 * Checks how the folder for saved data is chosen, created, joined with relative paths and swept of
 * old temporaries. The choice is process-wide, so the fixture drops it after each test, and it
 * points HOME at a temporary folder to keep the default away from the real one.
 */
#include "platform/services/DataFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/ScopedEnv.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

using services_test::ScopedEnv;
using services_test::TempFolder;

// Drops the folder chosen by the test, so none leaves its choice behind.
class DataFolderTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so HOME still names the temporary folder when the
    // default is taken up again.
    void TearDown() override { UsePersistentDataPath(); }

    TempFolder home_;
    // Declared after home_ because it reads that path; it is also destroyed first, while the
    // folder is still there.
    ScopedEnv homeEnv_{"HOME", home_.Path().c_str()};
};

TEST_F(DataFolderTest, DefaultFollowsXdgDataHomeElseHome) {
    const TempFolder xdg;
    struct Case {
        const char* name;
        const char* xdgValue;
        fs::path expected;
    };
    // A null value means the variable is unset, which differs from empty. An empty or relative
    // value is passed over in favour of HOME.
    for (const Case& c : {Case{"XDG set", xdg.Path().c_str(), xdg.Path() / "posyvale"},
                          Case{"XDG unset", nullptr, home_.Path() / ".local/share/posyvale"},
                          Case{"XDG empty", "", home_.Path() / ".local/share/posyvale"},
                          Case{"XDG relative", "rel/data", home_.Path() / ".local/share/posyvale"}}) {
        const ScopedEnv env("XDG_DATA_HOME", c.xdgValue);
        EXPECT_EQ(DefaultDataFolder(), c.expected) << c.name;
        // Drops the folder of the row before, so PersistentDataPath follows this row's
        // environment.
        UsePersistentDataPath();
        EXPECT_EQ(PersistentDataPath(), c.expected) << c.name;
        EXPECT_TRUE(fs::is_directory(c.expected)) << c.name << ": created when missing";
    }
}

TEST_F(DataFolderTest, AChosenFolderIsCreatedAndJoinedWithRelativePaths) {
    const TempFolder root;
    const fs::path chosen = root / "data" / "dir";
    ASSERT_TRUE(UsePersistentDataPath(chosen));
    EXPECT_TRUE(fs::is_directory(chosen));
    EXPECT_EQ(PersistentDataPath(), chosen);

    struct Case {
        const char* relative;
        fs::path expected;
    };
    // Joining an absolute path with the plain path operator would discard the chosen folder, so
    // the leading slash must be dropped first.
    for (const Case& c :
         {Case{"ptddata.txt", chosen / "ptddata.txt"}, Case{"screenshot//a.png", chosen / "screenshot/a.png"},
          Case{"/crosspromo/icon.png", chosen / "crosspromo/icon.png"},
          Case{"sprites/", chosen / "sprites/"}}) {
        EXPECT_EQ(DataPath(c.relative), c.expected) << c.relative;
    }
}

TEST_F(DataFolderTest, AFolderThatCannotBeCreatedIsRefused) {
    const TempFolder root;
    // A regular file used as a parent makes creating the folder impossible, whoever runs the test.
    const fs::path blocker = root / "file";
    { std::ofstream(blocker) << "x"; }
    EXPECT_FALSE(UsePersistentDataPath(blocker / "data"));
}

TEST_F(DataFolderTest, ChoosingAFolderRemovesTheTemporariesOfSavesCutShort) {
    // A child that has exited and been waited for yields a process id that was real and is no
    // longer in use. Without the wait it would linger as a zombie and still count as existing.
    const pid_t gone = ::fork();
    // Leaves at once, without running the exit handlers inherited from the test process.
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const TempFolder root;
    const std::string dead = std::to_string(gone), alive = std::to_string(::getpid());
    struct Case {
        std::string name;
        bool kept;
    };
    const Case cases[] = {
        {"ptddata.txt", true},
        {"ptddata.txt.tmp-" + dead + "-3", false},
        {"ptddata.txt.tmp-" + dead + "-4294967295", false},   // the writer's counter runs to ten digits
        {"ptddata.txt.tmp-" + alive + "-0", true},            // a writer still at work
        {"notes.tmp-draft", true},                            // not a temporary of ours
        {"packs/gameplay/art.txt.tmp-" + dead + "-0", true},  // only the folder itself is swept
    };
    for (const Case& c : cases) {
        fs::create_directories((root / c.name).parent_path());
        std::ofstream(root / c.name) << "x";
    }
    ASSERT_TRUE(UsePersistentDataPath(root.Path()));
    for (const Case& c : cases) EXPECT_EQ(fs::exists(root / c.name), c.kept) << c.name;
}

}  // namespace
}  // namespace platform
