/*
 * Checks which listed names count as plain file names, and how a new picture gets its name from
 * the local time and a suffix.
 */
#include "src/gallery/GalleryFileNames.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace quorvane::ingamegallery {
namespace {

TEST(GalleryFileNames, OnlyAPlainNameStaysInsideThePictureFolder) {
    // Two dots are refused only as the whole name; inside a longer one they are ordinary
    // characters.
    for (const char* plain : {"2026-03-07_16-05-09.png", "a.png", "..png", "x..y"}) {
        EXPECT_TRUE(IsPlainFileName(plain)) << plain;
    }
    // The length 7 keeps the NUL inside the last name; without it the string would end after "a"
    // and be plain.
    for (const std::string& hostile :
         {std::string(""), std::string("."), std::string(".."), std::string("../ptddata.txt"),
          std::string("a/b.png"), std::string("/etc/x"), std::string("a\\b.png"),
          std::string("a\0b.png", 7)}) {
        EXPECT_FALSE(IsPlainFileName(hostile)) << hostile;
    }
}

TEST(GalleryFileNames, APictureIsNamedByItsLocalTimeAndAFreeSuffix) {
    EXPECT_EQ(CaptureFileName({2026, 3, 7, 16, 5, 9}), "2026-03-07_16-05-09.png");
    EXPECT_EQ(CaptureFileName({2031, 12, 31, 0, 0, 0}), "2031-12-31_00-00-00.png");

    std::set<std::string> taken;
    const auto isTaken = [&taken](const std::string& name) { return taken.count(name) > 0; };
    EXPECT_EQ(FreeFileName("p.png", isTaken), "p.png");
    // The suffix goes before the extension and counts up past p_1.png to the first free name.
    taken = {"p.png", "p_1.png"};
    EXPECT_EQ(FreeFileName("p.png", isTaken), "p_2.png");
}

}  // namespace
}  // namespace quorvane::ingamegallery
