/*
 * Builds zip archives in memory and checks what extraction and single reads make of them. BuildZip
 * writes fixtures with libzip, and the patch helpers then alter header bytes for archives that
 * libzip won't produce itself. Hostile archives must fail with an error naming the culprit and
 * leave the earlier folder untouched. A well-formed pack must replace that folder, and its entries
 * must read the same whether it was opened from a file or from memory.
 */
#include "platform/archive/ZipArchive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/ScratchFolder.h"

namespace platform {
namespace {

using test::ReadText;
using test::ScratchFolder;
using test::WriteText;
using ::testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;

enum class Kind { File, Folder, Link };

// For a Link the content is the path that the link points to, as Unix archivers store it. For a
// Folder the content is ignored.
struct FixtureEntry {
    std::string name;
    std::string content;
    Kind kind = Kind::File;
};

// Writes the archive with libzip, as any archiver would, and hands back its bytes.
Bytes BuildZip(const std::vector<FixtureEntry>& entries) {
    ScratchFolder scratch;
    const std::string file = (scratch / "fixture.zip").string();
    int code = ZIP_ER_OK;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    EXPECT_NE(archive, nullptr) << code;
    if (!archive) return {};
    for (const FixtureEntry& entry : entries) {
        // The last argument of zip_source_buffer is 0, so libzip neither copies nor frees the
        // data. It reads the buffers when the archive is closed, so the entries must stay alive
        // and unchanged until then.
        const zip_int64_t index =
            entry.kind == Kind::Folder
                ? zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_GUESS)
                : zip_file_add(archive, entry.name.c_str(),
                               zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0),
                               ZIP_FL_ENC_GUESS);
        EXPECT_GE(index, 0) << entry.name << ": " << zip_strerror(archive);
        if (entry.kind == Kind::Link) {
            // For entries marked as Unix, the upper 16 bits of the external attributes hold the
            // file mode. S_IFLNK there is what turns an ordinary stored file into a symbolic link.
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             (S_IFLNK | 0777u) << 16);
        }
    }
    // libzip writes the archive on closing, so the file can't be read back any earlier.
    EXPECT_EQ(zip_close(archive), 0);
    const std::string text = ReadText(file);
    return {text.begin(), text.end()};
}

// Calls `patch` at the start of each header (local, then central) that stores the name.
void ForEachHeaderOf(Bytes& zip, std::string_view name,
                     const std::function<void(std::uint8_t*, bool)>& patch) {
    // The name follows the fixed part of a header, which is 30 bytes long in a local header and 46
    // in a central one.
    constexpr std::size_t kLocalName = 30, kCentralName = 46;
    // The bound uses the longer central header, so both kinds of name stay inside the buffer. No
    // local header is missed, since the central directory comes after them. Adding on the left,
    // not subtracting from size(), keeps a tiny buffer from wrapping around.
    for (std::size_t at = 0; at + kCentralName + name.size() <= zip.size(); ++at) {
        const bool local = std::memcmp(&zip[at], "PK\3\4", 4) == 0;
        const bool central = std::memcmp(&zip[at], "PK\1\2", 4) == 0;
        const std::size_t nameAt = at + (local ? kLocalName : kCentralName);
        // Just the first name.size() bytes are compared, so a longer stored name with the same
        // beginning matches too. Callers pass a name that no other entry in their archive starts
        // with.
        if ((local || central) && std::memcmp(&zip[nameAt], name.data(), name.size()) == 0) {
            patch(&zip[at], local);
        }
    }
}

// What libzip refuses to write: a second entry of the same name.
void RenameStored(Bytes& zip, std::string_view from, std::string_view to) {
    // The name is overwritten in place. A different length would upset the length fields and the
    // offsets that follow. The checksum covers the content alone, so it still holds.
    ASSERT_EQ(from.size(), to.size());
    ForEachHeaderOf(zip, from, [&](std::uint8_t* header, bool local) {
        std::memcpy(header + (local ? 30 : 46), to.data(), to.size());
    });
}

// A lie about the inflated size, in both headers of the entry.
void DeclareSize(Bytes& zip, std::string_view name, std::uint32_t size) {
    // The uncompressed size sits 22 bytes into a local header and 24 into a central one. The
    // compressed data stays as it was, so the entry still inflates to its real length.
    ForEachHeaderOf(zip, name, [&](std::uint8_t* header, bool local) {
        std::memcpy(header + (local ? 22 : 24), &size, sizeof size);  // little-endian, like the format
    });
}

// 2097152 bytes, twice the one-megabyte limit used below, yet zeros deflate to a tiny archive.
const std::string kTwoMegabytesOfZeros(2u << 20, '\0');

// An empty tamper leaves the archive as libzip wrote it, and cases that give no limits run with
// the defaults.
struct HostileCase {
    const char* label;
    std::vector<FixtureEntry> entries;
    std::string blame;  // what the error must say
    std::function<void(Bytes&)> tamper = {};
    ZipLimits limits = {};
};

TEST(ZipArchive, ExtractAllRefusesHostileArchivesAndLeavesThePreviousFolderAsItWas) {
    const ZipLimits oneMegabyte{1u << 20, 100};
    const ZipLimits threeEntries{1u << 20, 3};
    // The expected texts are raw strings, so "\xff" in them is four printed characters, while the
    // same escape in an entry name is one real byte. The error must therefore spell out bytes that
    // can't be shown.
    const std::vector<HostileCase> cases = {
        {"parent folder", {{"ok.txt", "fine"}, {"../x", "escaped"}}, R"(entry "../x" climbs out)"},
        {"deeper parent folder", {{"a/../../x", "escaped"}}, R"(entry "a/../../x" climbs out)"},
        {"absolute path",
         {{"/posy-escape-probe.txt", "escaped"}},
         R"(entry "/posy-escape-probe.txt" is an absolute)"},
        {"backslash", {{"..\\x", "escaped"}}, R"(entry "..\x" has a backslash)"},
        {"drive letter", {{"C:/x.txt", "escaped"}}, R"(entry "C:/x.txt" has a colon)"},
        {"symbolic link",
         {{"link", "../../outside", Kind::Link}, {"link/x.txt", "through the link"}},
         R"(entry "link" is a symbolic link)"},
        {"invalid UTF-8",
         {{"bad\xff.txt", "x"}},
         R"(entry "bad\xff.txt" has a name that is not valid UTF-8)"},
        {"control character", {{"bell\a.txt", "x"}}, R"(entry "bell\x07.txt" has a control character)"},
        {"duplicate",
         {{"a/b.txt", "one"}, {"a/c.txt", "two"}},
         R"(entry "a/b.txt" repeats an earlier entry)",
         [](Bytes& zip) { RenameStored(zip, "a/c.txt", "a/b.txt"); }},
        {"duplicate once normalised",
         {{"a/b.txt", "one"}, {"a/./b.txt", "two"}},
         R"(entry "a/./b.txt" repeats)"},
        {"file and folder of one name", {{"a", "one"}, {"a/", "", Kind::Folder}}, R"(entry "a/" repeats)"},
        {"bomb",
         {{"ok.txt", "fine"}, {"bomb.bin", kTwoMegabytesOfZeros}},
         R"(entry "bomb.bin" unpacks past the limit of 1048576 bytes)",
         {},
         oneMegabyte},
        {"bomb that declares a small size",
         {{"ok.txt", "fine"}, {"bomb.bin", kTwoMegabytesOfZeros}},
         R"(entry "bomb.bin" unpacks past the limit of 1048576 bytes)",
         [](Bytes& zip) { DeclareSize(zip, "bomb.bin", 10); },
         oneMegabyte},
        {"too many entries",
         {{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}},
         "has 4 entries, past the limit of 3",
         {},
         threeEntries},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.label);
        Bytes bytes = BuildZip(c.entries);
        // Calling an empty std::function throws, so untampered cases skip this.
        if (c.tamper) c.tamper(bytes);
        ScratchFolder scratch;
        const auto target = scratch / "packs" / "gameplay";
        std::filesystem::create_directories(target);
        WriteText(target / "old.txt", "previous pack");

        const std::optional<ZipArchive> archive = ZipArchive::OpenMemory(std::move(bytes), "hostile.zip");
        // Opening succeeds even for these archives. The refusal is expected from ExtractAll.
        ASSERT_TRUE(archive);
        const ZipResult result = archive->ExtractAll(target, c.limits);
        EXPECT_FALSE(result.ok);
        EXPECT_THAT(result.error, HasSubstr("archive \"hostile.zip\""));
        EXPECT_THAT(result.error, HasSubstr(c.blame));
        // The tree is taken from the scratch root, not the target, so an escaped "../x" would show
        // up as "packs/x". It also shows that good entries ahead of the bad one, such as "ok.txt",
        // and any temporary folder are gone.
        EXPECT_EQ(scratch.Tree(),
                  (std::set<std::string>{"packs", "packs/gameplay", "packs/gameplay/old.txt"}));
        EXPECT_EQ(ReadText(target / "old.txt"), "previous pack");
        for (const FixtureEntry& entry : c.entries) {
            // An absolute name would land outside the scratch folder, where the tree can't show
            // it, so the disk is asked directly.
            EXPECT_FALSE(entry.name.starts_with('/') && std::filesystem::exists(entry.name)) << entry.name;
        }
    }
}

// "empty/" needs an entry of its own, because no file path implies it.
const std::vector<FixtureEntry> kPack = {
    {"readme.txt", "read me"},    {"sprites/", "", Kind::Folder},
    {"sprites/cat.png", "meow"},  {"sounds/deep/purr.wav", "purr"},  // no folder entries: they are implied
    {"empty/", "", Kind::Folder},
};

TEST(ZipArchive, ExtractAllKeepsTheFolderStructureAndReplacesAnyPreviousFolder) {
    for (const bool hadPrevious : {true, false}) {
        SCOPED_TRACE(hadPrevious ? "over a previous folder" : "into a new folder");
        ScratchFolder scratch;
        const auto target = scratch / "packs" / "gameplay";
        if (hadPrevious) {
            std::filesystem::create_directories(target);
            WriteText(target / "old.txt", "previous pack");
        }
        const std::optional<ZipArchive> archive = ZipArchive::OpenMemory(BuildZip(kPack), "pack.zip");
        ASSERT_TRUE(archive);
        const ZipResult result = archive->ExtractAll(target);
        EXPECT_TRUE(result.ok) << result.error;
        // One list serves both runs: "old.txt" must be gone, so the folder is replaced and not
        // merged, and a missing parent "packs" is created.
        EXPECT_EQ(scratch.Tree(),
                  (std::set<std::string>{"packs", "packs/gameplay", "packs/gameplay/readme.txt",
                                         "packs/gameplay/sprites", "packs/gameplay/sprites/cat.png",
                                         "packs/gameplay/sounds", "packs/gameplay/sounds/deep",
                                         "packs/gameplay/sounds/deep/purr.wav", "packs/gameplay/empty"}));
        EXPECT_EQ(ReadText(target / "readme.txt"), "read me");
        EXPECT_EQ(ReadText(target / "sprites" / "cat.png"), "meow");
        EXPECT_EQ(ReadText(target / "sounds" / "deep" / "purr.wav"), "purr");
    }
}

TEST(ZipArchive, ListsEntriesAndReadsThemOneByOneFromAFileOrMemory) {
    ScratchFolder scratch;
    const Bytes bytes = BuildZip(kPack);
    WriteText(scratch / "pack.zip", std::string(bytes.begin(), bytes.end()));
    std::vector<std::optional<ZipArchive>> archives;
    archives.push_back(ZipArchive::OpenFile(scratch / "pack.zip"));
    archives.push_back(ZipArchive::OpenMemory(bytes, "pack in memory"));
    for (const std::optional<ZipArchive>& archive : archives) {
        ASSERT_TRUE(archive);
        SCOPED_TRACE(archive->Label());
        std::vector<std::string> names;
        for (const ZipEntry& entry : archive->Entries()) names.push_back(entry.name);
        // Entries keep the archive's order, and folder names keep their trailing slash. "sounds/"
        // isn't listed, as it has no entry. The indexes used below count along this list.
        EXPECT_EQ(names, (std::vector<std::string>{"readme.txt", "sprites/", "sprites/cat.png",
                                                   "sounds/deep/purr.wav", "empty/"}));
        EXPECT_TRUE(archive->Entries()[1].IsFolder());
        EXPECT_FALSE(archive->Entries()[2].IsFolder());
        EXPECT_EQ(archive->Entries()[2].declaredSize, 4u);

        EXPECT_EQ(archive->ReadEntry(2, 1024), (Bytes{'m', 'e', 'o', 'w'}));
        // A folder reads as empty bytes, which differs from the nullopt of a failed read.
        EXPECT_EQ(archive->ReadEntry(1, 1024), Bytes{});
        // The entry has 4 bytes and the limit is 3. The result is nothing at all, not the first 3
        // bytes.
        EXPECT_EQ(archive->ReadEntry(2, 3), std::nullopt) << "inflates past its limit";
        // With five entries the last index is 4, so 99 is out of range and gives nullopt.
        EXPECT_EQ(archive->ReadEntry(99, 1024), std::nullopt);
    }
    EXPECT_FALSE(ZipArchive::OpenMemory({'n', 'o', 't', ' ', 'z', 'i', 'p'}, "garbage"));
    EXPECT_FALSE(ZipArchive::OpenFile(scratch / "absent.zip"));
}

}  // namespace
}  // namespace platform
