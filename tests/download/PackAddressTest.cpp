/*
 * Tests, from tables of inputs and expected results, how a pack's address becomes a file name, a
 * folder name and a full address. The functions are called directly, with no world or server. Each
 * failing row prints its input.
 */
#include "src/download/PackAddress.h"

#include <gtest/gtest.h>

namespace quorvane::zipdownloader {
namespace {

struct FileNameCase {
    const char* url;
    const char* expected;
};

// The query is ignored and text after ".zip" is dropped, so "art.zip.part" gives "art.zip". The
// pack name steps in when the last segment has no ".zip", or when only nothing, "." or ".." stands
// before it, since those would name no folder of the pack's own.
TEST(ZipPackFileName, IsThePartOfTheLastSegmentBeforeZipOrElseThePackName) {
    const FileNameCase cases[] = {
        {"https://cdn.example/packs/gameplay.zip", "gameplay.zip"},
        {"https://cdn.example/packs/Gameplay_V2.zip", "Gameplay_V2.zip"},
        {"https://cdn.example/packs/gameplay.zip?v=3&t=.zip", "gameplay.zip"},
        {"https://cdn.example/packs/art.zip.part", "art.zip"},
        {"gameplay.zip", "gameplay.zip"},
        {"https://cdn.example/download?id=7", "gameplay.zip"},
        {"https://cdn.example/packs/", "gameplay.zip"},
        {"https://cdn.example/packs/.zip", "gameplay.zip"},
        {"https://cdn.example/packs/..zip", "gameplay.zip"},
        {"https://cdn.example/packs/...zip", "gameplay.zip"},
        {"https://cdn.example/get?f=..\\..\\evil.zip", "gameplay.zip"},
        {"", "gameplay.zip"},
    };
    for (const FileNameCase& c : cases) {
        EXPECT_EQ(PackFileName(c.url, "gameplay"), c.expected) << c.url;
    }
}

TEST(ZipPackFileName, PackFolderIsTheFileNameWithoutZip) {
    EXPECT_EQ(PackFolderName("gameplay.zip"), "gameplay");
    // Just one suffix is removed.
    EXPECT_EQ(PackFolderName("art.zip.zip"), "art.zip");
}

struct UrlCase {
    const char* configured;
    const char* base;
    const char* expected;
};

TEST(ZipPackUrl, TakesRelativeAddressesBelowThePackBaseAndAbsoluteOnesAsTheyStand) {
    const UrlCase cases[] = {
        {"gameplay.zip", "file:///opt/posyvale/packs", "file:///opt/posyvale/packs/gameplay.zip"},
        {"gameplay.zip", "http://127.0.0.1:8000/", "http://127.0.0.1:8000/gameplay.zip"},
        {"/v2/gameplay.zip", "http://127.0.0.1:8000/base", "http://127.0.0.1:8000/base/v2/gameplay.zip"},
        {"https://cdn.example/gameplay.zip", "file:///opt/posyvale/packs",
         "https://cdn.example/gameplay.zip"},
        {"file:///srv/gameplay.zip", "http://127.0.0.1:8000", "file:///srv/gameplay.zip"},
        {"gameplay.zip?from=http://x", "http://h", "http://h/gameplay.zip?from=http://x"},
        {"gameplay.zip", "", "gameplay.zip"},
    };
    for (const UrlCase& c : cases) {
        EXPECT_EQ(ResolvePackUrl(c.configured, c.base), c.expected) << c.configured << " on " << c.base;
    }
}

}  // namespace
}  // namespace quorvane::zipdownloader
