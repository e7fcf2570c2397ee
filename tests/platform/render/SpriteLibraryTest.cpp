/*
 * Writes pictures into two scratch folders and checks how the library finds, caches, lists and
 * forgets them. The library gets the folders in a fixed order, base before pack, and the tests
 * place files so that this order, or its absence in a listing, shows in the result. Failed loads
 * are also followed through an Image on a headless display, down to the drawn pixel.
 */
#include "platform/render/SpriteLibrary.h"

#include <gtest/gtest.h>

#include "platform/render/ImageCodec.h"
#include "platform/render/OrangeJpeg.h"
#include "platform/render/SceneBuilder.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "platform/window/HeadlessDisplay.h"
#include "support/DeclaredPng.h"
#include "support/ScratchFolder.h"

namespace platform::render_test {
namespace {

std::shared_ptr<PixelTexture> Solid(int w, int h, Rgba8 p) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < w * h; ++i) bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
    return std::make_shared<PixelTexture>(w, h, std::move(bytes));
}

class SpriteLibraryTest : public ::testing::Test {
protected:
    // A fatal assertion in here ends just this helper, not the test that called it; the test is
    // marked as failed and goes on.
    void WritePicture(const std::filesystem::path& file, const PixelTexture& pixels) {
        const auto png = EncodePng(pixels);
        ASSERT_TRUE(png.has_value());
        WriteBytes(file, *png);
    }
    void WriteBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
        ASSERT_TRUE(CreateFolder(file.parent_path()));
        ASSERT_TRUE(WriteFileAtomic(file, bytes));
    }

    test::ScratchFolder temp_;
    std::filesystem::path base_ = temp_ / "content";
    std::filesystem::path pack_ = temp_ / "pack";
    // Must stay below temp_, base_ and pack_: members are initialised in the order they are
    // declared, and this one reads the paths.
    SpriteLibrary library_{{base_, pack_}};
};

// The apples differ in size and colour, so a width of 3 proves that base won over the 5 by 5 one
// in pack. The pear exists just in pack, so finding it means the search went on to the second
// folder.
TEST_F(SpriteLibraryTest, LoadsPngAndJpegByNameFromTheFirstFolderThatHasIt) {
    WritePicture(base_ / "gameplay/apple.png", *Solid(3, 2, {255, 0, 0, 255}));
    WritePicture(pack_ / "gameplay/apple.png", *Solid(5, 5, {0, 0, 255, 255}));
    WriteBytes(pack_ / "gameplay/pear.jpg", kOrangeJpeg);

    const SpritePtr apple = library_.Load("gameplay/apple");
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->name, "gameplay/apple");
    EXPECT_EQ(apple->width, 3);
    EXPECT_EQ(apple->height, 2);
    const auto* pixels = dynamic_cast<const PixelTexture*>(apple->texture.get());
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->At(2, 1), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(library_.Load("gameplay/apple"), apple) << "decoded once, then cached";

    const SpritePtr pear = library_.Load("gameplay/pear");
    ASSERT_NE(pear, nullptr);
    EXPECT_EQ(pear->width, 8);
    const auto* jpeg = dynamic_cast<const PixelTexture*>(pear->texture.get());
    ASSERT_NE(jpeg, nullptr);
    // JPEG is lossy, hence a wider tolerance than the default 4.
    EXPECT_TRUE(Near(jpeg->At(4, 4), {240, 120, 30, 255}, 12));
}

TEST_F(SpriteLibraryTest, MissingOrUndecodableFileIsLoggedOnceAndTheImageKeepsItsColour) {
    const std::uint8_t garbage[] = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    WriteBytes(base_ / "broken/cat.png", garbage);
    // At four bytes a pixel, 16384 x 16384 would take 1 GiB. The log line must give these
    // dimensions as the reason.
    const std::string bomb = test::DeclaredPng(16384, 16384);
    WriteBytes(pack_ / "big/bomb.png",
               std::span(reinterpret_cast<const std::uint8_t*>(bomb.data()), bomb.size()));
    auto display = OpenHeadlessDisplay(40, 40);
    ASSERT_NE(display, nullptr);
    // SetSpriteByName is given a name and no library, so the library to ask is set beforehand.
    SetSprites(&library_);

    struct Case {
        const char* name;
        const char* logged;
    };
    const std::string bombLine = "cannot be decoded from " + (pack_ / "big/bomb.png").string() +
                                 ": the picture is 16384 x 16384 pixels";
    for (const Case& c : {Case{"missing/dog", "not found"}, Case{"broken/cat", "cannot be decoded"},
                          Case{"big/bomb", bombLine.c_str()}}) {
        SCOPED_TRACE(c.name);
        World world;
        Image* image = Fill(Box(AddCanvas(world, "Canvas", 0)->Object(), "Picture", 0, 0, 40, 40), {0, 1, 0});
        // A fresh capture for each name: the two requests below, one through the image and one
        // direct, must leave a single line between them.
        ScopedLogCapture log;
        EXPECT_FALSE(image->SetSpriteByName(c.name));
        EXPECT_EQ(library_.Load(c.name), nullptr);
        EXPECT_EQ(image->sprite, nullptr);
        ASSERT_EQ(log.Lines().size(), 1u) << "logged once, however often asked";
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.name));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));

        const auto shot = Shoot(*display, world, temp_ / "shot.png");
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(Near(PixelUp(*shot, 20, 20), {0, 255, 0, 255}));
    }
    SetSprites(nullptr);
}

// Cherry lies in the first folder, apple and banana in the second, so a listing folder by folder
// would start with cherry. The text file must be left out although its bytes are the start of a
// JPEG.
TEST_F(SpriteLibraryTest, ListsAFolderByNameAcrossFoldersAndPicksUpNewPacks) {
    WritePicture(base_ / "fruit/cherry.png", *Solid(1, 1, {1, 1, 1, 255}));
    WritePicture(pack_ / "fruit/apple.png", *Solid(1, 1, {2, 2, 2, 255}));
    WriteBytes(pack_ / "fruit/banana.jpg", kOrangeJpeg);
    WriteBytes(pack_ / "fruit/notes.txt", std::span<const std::uint8_t>(kOrangeJpeg, 4));

    std::vector<std::string> names;
    for (const SpritePtr& s : library_.LoadFolder("fruit")) names.push_back(s->name);
    EXPECT_EQ(names, (std::vector<std::string>{"fruit/apple", "fruit/banana", "fruit/cherry"}));

    const std::filesystem::path later = temp_ / "downloaded";
    // This miss is part of the test: the name has already failed once when the new folder arrives.
    EXPECT_EQ(library_.Load("fruit/kiwi"), nullptr);
    WritePicture(later / "fruit/kiwi.png", *Solid(1, 1, {3, 3, 3, 255}));
    library_.AddFolder(later);
    EXPECT_NE(library_.Load("fruit/kiwi"), nullptr) << "a new folder gives failed names another chance";
}

TEST_F(SpriteLibraryTest, ReleaseUnusedForgetsOnlySpritesNobodyHolds) {
    WritePicture(base_ / "a.png", *Solid(1, 1, {1, 1, 1, 255}));
    WritePicture(base_ / "b.png", *Solid(1, 1, {2, 2, 2, 255}));
    const SpritePtr held = library_.Load("a");
    // The result is dropped at once, so the library alone still holds b, while held keeps a alive.
    // Loading a again must give the same object, not a second decode.
    library_.Load("b");
    library_.ReleaseUnused();
    EXPECT_EQ(library_.CachedCount(), 1u);
    EXPECT_EQ(library_.Load("a"), held);
}

}  // namespace
}  // namespace platform::render_test
