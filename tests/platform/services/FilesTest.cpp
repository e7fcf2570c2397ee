/*
 * Exercises the file helpers on real temporary folders: atomic writing, copying, reading, listing,
 * and creating or deleting folders. The tests typically set up files with WriteFileAtomic, make
 * the call, then compare both its answer and what is left on disk. A failure is expected as false
 * or an empty optional, and a ScopedLogCapture held around the call shows whether it was logged.
 * FIFOs, links and devices are made on purpose, to see that they are neither read nor replaced.
 */
#include "platform/services/Files.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "platform/services/Log.h"
#include "support/ScopedEnv.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

using services_test::TempFolder;

// Every entry of the folder, temporaries included, to catch leftovers.
std::vector<std::string> Entries(const fs::path& folder) {
    // Walks the directory itself, because ListFiles leaves temporaries out and would hide the
    // leftovers looked for here.
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives no fixed order, so the names are sorted before lists are
    // compared.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WriteFileAtomic, CreatesOrReplacesTheWholeFileAndLeavesNoTemporary) {
    struct Case {
        const char* name;
        std::optional<std::string> old;
        std::string written;
    };
    // The second row goes from 5000 bytes to 5: writing over the old file without truncating it
    // would leave 4995 old bytes at the end. The third expects an empty file, not a missing one.
    for (const Case& c :
         {Case{"new file", std::nullopt, "fresh"}, Case{"longer old file", std::string(5000, 'o'), "short"},
          Case{"emptied", std::string("something"), ""}}) {
        const TempFolder folder;
        const fs::path file = folder / "ptddata.txt";
        // No value means there is no file beforehand, which is different from an empty one.
        if (c.old) {
            ASSERT_TRUE(WriteFileAtomic(file, *c.old)) << c.name;
        }

        EXPECT_TRUE(WriteFileAtomic(file, c.written)) << c.name;
        EXPECT_EQ(ReadFileText(file), c.written) << c.name;
        EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"ptddata.txt"}) << c.name;
    }
}

TEST(WriteFileAtomic, AnInterruptionBeforeTheRenameLeavesTheOldFileWhole) {
    const TempFolder folder;
    const fs::path file = folder / "save.json";
    ASSERT_TRUE(WriteFileAtomic(file, std::string_view("{\"old\":1}")));
    const std::string_view next = "{\"new\":2}";
    fs::path temp;
    {
        // Only Write is called before the block ends, so the writer's destructor has to remove the
        // temporary and leave the target as it was.
        AtomicFileWriter writer(file);
        ASSERT_TRUE(writer.Write(std::span(reinterpret_cast<const std::uint8_t*>(next.data()), next.size())));
        temp = writer.TempPath();
        // Stopped here: the new bytes sit complete in the temporary, the target is untouched.
        EXPECT_EQ(temp.parent_path(), folder.Path());
        // The new bytes must be readable through the file system while the writer is still open,
        // not held in a buffer of its own.
        EXPECT_EQ(ReadFileText(temp), next);
        EXPECT_EQ(ReadFileText(file), "{\"old\":1}");
    }
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_EQ(ReadFileText(file), "{\"old\":1}");
}

TEST(WriteFileAtomic, FailsCleanlyWhenTheFileCannotBeMadeOrReplaced) {
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path& folder)> prepare;  // answers the target; empty: not here
    };
    const Case cases[] = {
        {"missing folder", [](const fs::path& folder) { return folder / "missing" / "a.txt"; }},
        {"target is a folder",
         [](const fs::path& folder) {
             fs::create_directory(folder / "taken");
             fs::create_directory(folder / "taken" / "inside");
             return folder / "taken";
         }},
        // A rename would replace the node itself: a screenshot once took the place of a device.
        {"target is a FIFO",
         [](const fs::path& folder) {
             EXPECT_EQ(::mkfifo((folder / "pipe").c_str(), 0644), 0);
             return folder / "pipe";
         }},
        {"target is a link",
         [](const fs::path& folder) {
             // Writing through the link would seem to succeed and lose the data, and a rename
             // would replace the link, so the write has to be refused.
             fs::create_symlink("/dev/null", folder / "link");
             return folder / "link";
         }},
        {"target is a device",
         [](const fs::path& folder) {
             // Only where the test may make one (root, or a container that allows it).
             const bool made = ::mknod((folder / "device").c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0;
             // An empty path tells the loop to skip this case where making a device node is not
             // permitted.
             return made ? folder / "device" : fs::path{};
         }},
    };
    for (const Case& c : cases) {
        const TempFolder folder;
        const fs::path target = c.prepare(folder.Path());
        if (target.empty()) continue;
        const std::vector<std::string> before = Entries(folder.Path());
        // symlink_status looks at the link itself. Following it would report the device behind the
        // link, and the check could not see that the link had kept its place.
        const fs::file_type kind = fs::symlink_status(target).type();
        // A capture for each case keeps an error line of an earlier one from satisfying the check.
        const ScopedLogCapture log;

        EXPECT_FALSE(WriteFileAtomic(target, std::string_view("data"))) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, target.string())) << c.name;
        EXPECT_EQ(fs::symlink_status(target).type(), kind) << c.name;
        // The same list as before means that the failed write left no temporary behind.
        EXPECT_EQ(Entries(folder.Path()), before) << c.name;
    }
}

TEST(WriteFileAtomic, FailsInAReadOnlyFolderKeepingTheOldFile) {
    // Permission bits do not hold root back, so the write would succeed and the expectations below
    // would fail.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes through folder permissions";
    const TempFolder folder;
    const fs::path file = folder / "record.txt";
    ASSERT_TRUE(WriteFileAtomic(file, std::string_view("old")));
    // Mode 0555 takes away the right to create or rename entries in the folder. The old file stays
    // writable itself, so a fallback that wrote it in place would be caught by the content check.
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
    const ScopedLogCapture log;

    EXPECT_FALSE(WriteFileAtomic(file, std::string_view("new")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
    EXPECT_EQ(ReadFileText(file), "old");
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"record.txt"});
    ::chmod(folder.Path().c_str(), 0755);
}

TEST(CopyFile, ReplacesTheTargetWithEveryByteAcrossBlockBoundaries) {
    // Covers nothing at all, a power of two, and a size that is no multiple of it: 5000 is 2 ×
    // 2048 + 904, so a copy in blocks of 2048 would end on a partial one.
    for (const std::size_t size : {std::size_t{0}, std::size_t{2048}, std::size_t{5000}}) {
        const TempFolder folder;
        Bytes bytes(size);
        // Neighbouring bytes differ, so a lost or shifted byte shows. The cast keeps the low eight
        // bits: index 36 gives 255 and index 37 gives 262, stored as 6.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
        ASSERT_TRUE(WriteFileAtomic(folder / "from.bin", bytes));
        ASSERT_TRUE(WriteFileAtomic(folder / "to.bin", std::string_view("previous contents")));

        EXPECT_TRUE(CopyFile(folder / "from.bin", folder / "to.bin")) << size;
        EXPECT_EQ(ReadFileBytes(folder / "to.bin"), bytes) << size;
        EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{"from.bin", "to.bin"})) << size;
    }
}

TEST(CopyFile, AMissingSourceLeavesTheTargetAlone) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFileAtomic(folder / "to.bin", std::string_view("kept")));
    const ScopedLogCapture log;
    EXPECT_FALSE(CopyFile(folder / "nothing.bin", folder / "to.bin"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nothing.bin"));
    EXPECT_EQ(ReadFileText(folder / "to.bin"), "kept");
}

TEST(ReadFile, AnswersNoneForWhatIsNotAReadableFile) {
    const TempFolder folder;
    fs::create_directory(folder / "sub");
    // Opened without waiting for a writer: a blocking open would hang here.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0644), 0);
    // Reading this one to its end would never finish, so it has to be refused by its kind and not
    // by its size.
    fs::create_symlink("/dev/zero", folder / "endless");
    for (const char* name : {"missing.txt", "sub", "pipe", "endless"}) {
        const ScopedLogCapture log;
        // No value means the read failed; an empty file would come back as an empty value.
        EXPECT_EQ(ReadFileBytes(folder / name), std::nullopt) << name;
        EXPECT_EQ(ReadFileText(folder / name), std::nullopt) << name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, name)) << name;
    }
}

TEST(ReadFile, UpToALimitRefusesALargerFileWithoutALogLine) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFileAtomic(folder / "ten.txt", std::string_view("0123456789")));
    const ScopedLogCapture log;
    std::string problem;
    // The limit is inclusive: ten bytes pass with a limit of 10 and are refused with 9.
    EXPECT_EQ(ReadFileBytesUpTo(folder / "ten.txt", 10, problem),
              (Bytes{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}));
    EXPECT_EQ(ReadFileBytesUpTo(folder / "ten.txt", 9, problem), std::nullopt);
    EXPECT_EQ(problem, "is larger than the limit of 9 bytes");
    EXPECT_EQ(ReadFileBytesUpTo(folder / "none.txt", 9, problem), std::nullopt);
    // The part after the colon is the system's own message for a missing file. The reason goes to
    // the caller through problem, and the log stays empty.
    EXPECT_EQ(problem, "cannot be read: No such file or directory");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ReadFile, TextComesBackByteForByte) {
    const TempFolder folder;
    // Multi-byte UTF-8, a carriage return and a tab would each show a conversion of encoding or
    // line ends.
    const std::string text = "Grüße, 你好 <color=blue>\r\n\tend";
    ASSERT_TRUE(WriteFileAtomic(folder / "t.txt", text));
    EXPECT_EQ(ReadFileText(folder / "t.txt"), text);
}

TEST(ListFiles, GivesTheFilesSortedByNameWithoutFoldersOrLeftoverTemporaries) {
    const TempFolder folder;
    // The last name has the form of a temporary, and is left out for its name alone, although its
    // write was completed.
    for (const char* name : {"b.png", "a.png", "C.png", "a.png.tmp-123-0"}) {
        ASSERT_TRUE(WriteFileAtomic(folder / name, std::string_view("x")));
    }
    fs::create_directory(folder / "a-folder");

    std::vector<std::string> names;
    for (const fs::path& file : ListFiles(folder.Path())) {
        EXPECT_EQ(file.parent_path(), folder.Path());
        names.push_back(file.filename().string());
    }
    // Names compare by byte value, so the upper-case C (67) comes before the lower-case a (97).
    EXPECT_EQ(names, (std::vector<std::string>{"C.png", "a.png", "b.png"}));

    const ScopedLogCapture log;
    EXPECT_TRUE(ListFiles(folder / "none").empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Folders, CreateDeleteAndExistsAnswerForWhatIsThereAfterwards) {
    const TempFolder folder;
    const fs::path nested = folder / "crosspromo" / "icons";
    EXPECT_TRUE(CreateFolder(nested));
    EXPECT_TRUE(CreateFolder(nested));  // already there
    ASSERT_TRUE(WriteFileAtomic(nested / "i.png", std::string_view("png")));
    EXPECT_TRUE(Exists(nested / "i.png"));
    ASSERT_TRUE(CreateFolder(folder / "crosspromo" / "empty"));

    {
        const ScopedLogCapture log;
        // An empty folder is the telling case, since a general remove call would delete it.
        EXPECT_FALSE(DeleteFile(folder / "crosspromo" / "empty"));
        EXPECT_FALSE(DeleteFolder(nested / "i.png"));
        EXPECT_FALSE(CreateFolder(nested / "i.png" / "below"));
        // Each of the three refused calls must log exactly one line.
        EXPECT_EQ(log.Lines().size(), 3u);
    }
    EXPECT_TRUE(Exists(folder / "crosspromo" / "empty"));
    EXPECT_TRUE(DeleteFile(nested / "i.png"));
    EXPECT_FALSE(Exists(nested / "i.png"));
    EXPECT_TRUE(DeleteFile(nested / "i.png"));  // already gone

    // Puts a file back, so that DeleteFolder has to remove a tree with contents and not just empty
    // folders.
    ASSERT_TRUE(WriteFileAtomic(nested / "j.png", std::string_view("png")));
    EXPECT_TRUE(DeleteFolder(folder / "crosspromo"));
    EXPECT_FALSE(Exists(folder / "crosspromo"));
    EXPECT_TRUE(DeleteFolder(folder / "crosspromo"));
}

}  // namespace
}  // namespace platform
