/*
 * Checks how a folder is replaced by way of hidden sibling folders, and how a swap cut off by a
 * killed process is cleaned up later. Siblings are named after the target, their role (staging or
 * old), the process id and a six-character suffix. The first test lays out such leftovers by hand
 * and runs the recovery on them. The second runs a real Commit and watches its steps through a
 * hook.
 */
#include "platform/archive/StagingFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "support/ScratchFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::WriteText;

// A folder holding one file that says which copy it is.
void Copy(const fs::path& folder, const std::string& which) {
    fs::create_directories(folder);
    WriteText(folder / "which.txt", which);
}

// The id of a process that has ended: a child that exits at once, reaped.
std::string DeadProcess() {
    // The child leaves through _exit, which skips the exit handlers and buffered output it
    // inherited from the test runner. It must be waited for, because an ended child keeps its
    // process id until it is reaped.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return std::to_string(child);
}

// What a killed Commit can leave beside a target, and what the next start makes of it.
TEST(StagingFolder, RecoverInterruptedPutsBackAMissingTargetAndRemovesWhatDeadProcessesLeft) {
    const std::string pid = DeadProcess();
    const std::string dead = ".pack.old-" + pid + "-";
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> leave;
        std::set<std::string> after;
        const char* packIs;  // which copy the target holds afterwards, if any
    };
    const Case cases[] = {
        {"killed between the renames",
         [&](const fs::path& f) {
             // The target is gone, so the old copy returns to its place. The staged new copy is
             // dropped, even though its content is there.
             Copy(f / (dead + "aaaaaa"), "old");
             Copy(f / (".pack.staging-" + pid + "-bbbbbb"), "new");
         },
         {"pack", "pack/which.txt"},
         "old"},
        {"killed before the old copy was removed",
         [&](const fs::path& f) {
             // The target already holds the new copy, so the old one is just removed.
             Copy(f / "pack", "new");
             Copy(f / (dead + "aaaaaa"), "old");
         },
         {"pack", "pack/which.txt"},
         "new"},
        {"two old copies, the newer comes back",
         [&](const fs::path& f) {
             Copy(f / (dead + "aaaaaa"), "older");
             // Both folders are made within moments of each other, so one is set back an hour to
             // make their ages clearly different.
             fs::last_write_time(f / (dead + "aaaaaa"),
                                 fs::file_time_type::clock::now() - std::chrono::hours(1));
             Copy(f / (dead + "bbbbbb"), "newer");
         },
         {"pack", "pack/which.txt"},
         "newer"},
        {"a staging folder of a first install",
         [&](const fs::path& f) { Copy(f / (".pack.staging-" + pid + "-cccccc"), "new"); },
         {},
         nullptr},
        {"a live process's swap is its own",
         [&](const fs::path& f) { Copy(f / (".pack.old-" + std::to_string(::getpid()) + "-aaaaaa"), "old"); },
         {".pack.old-" + std::to_string(::getpid()) + "-aaaaaa",
          ".pack.old-" + std::to_string(::getpid()) + "-aaaaaa/which.txt"},
         nullptr},
        {"names that are not ours",
         [&](const fs::path& f) {
             // None of these fits the pattern: the first has no process id, the second a suffix of
             // seven letters, and the third is a file. They must survive even though two of them
             // carry a dead process's id.
             Copy(f / ".pack.old-x", "a");
             Copy(f / (dead + "toolong"), "b");
             WriteText(f / (dead + "dddddd"), "a file, not a folder");
         },
         {".pack.old-x", ".pack.old-x/which.txt", dead + "toolong", dead + "toolong/which.txt",
          dead + "dddddd"},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::ScratchFolder folder;
        c.leave(folder.Path());
        StagingFolder::RecoverInterrupted(folder.Path());
        EXPECT_EQ(folder.Tree(), c.after);
        // A null packIs means that no target is expected, so there is no file to read and no
        // string to compare.
        if (c.packIs) {
            EXPECT_EQ(ReadText(folder / "pack/which.txt"), c.packIs);
        }
    }
}

TEST(StagingFolder, CommitNamesItsSiblingsAfterItsProcessAndCallsTheHookAtEachStep) {
    const test::ScratchFolder folder;
    Copy(folder / "pack", "old");
    std::vector<std::string> steps;
    std::set<std::string> beside;
    StagingFolder::SetCommitHookForTests([&](std::string_view step) {
        steps.emplace_back(step);
        // The "aside" step falls between the two renames, the one moment when the target's absence
        // can be seen.
        if (step == "aside") beside = folder.Tree();
    });
    {
        StagingFolder staging(folder / "pack");
        ASSERT_TRUE(staging.Ok());
        // rfind with start position 0 can match just at the beginning, so a result of 0 means that
        // the name starts with this prefix.
        EXPECT_EQ(
            staging.Path().filename().string().rfind(".pack.staging-" + std::to_string(::getpid()) + "-", 0),
            0u);
        WriteText(staging.Path() / "which.txt", "new");
        EXPECT_TRUE(staging.Commit());
    }
    // The hook outlives the staging object and refers to locals of this test, so it must be
    // cleared before they go out of scope.
    StagingFolder::SetCommitHookForTests({});
    EXPECT_EQ(steps, (std::vector<std::string>{"staged", "aside", "replaced"}));
    EXPECT_FALSE(beside.contains("pack")) << "between the renames the target is missing";
    EXPECT_EQ(folder.Tree(), (std::set<std::string>{"pack", "pack/which.txt"}));
    EXPECT_EQ(ReadText(folder / "pack/which.txt"), "new");
}

}  // namespace
}  // namespace platform
