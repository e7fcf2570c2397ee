#include "platform/window/HeadlessDisplay.h"

#include <gtest/gtest.h>

#include "platform/render/SceneBuilder.h"
#include "platform/services/Log.h"
#include "support/ScratchFolder.h"

namespace platform::render_test {
namespace {

TEST(HeadlessDisplay, ReportsItsSizeAndRefusesAnEmptyOne) {
    auto display = OpenHeadlessDisplay(64, 48);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->ScreenSize(), (Vec2{64, 48}));

    ScopedLogCapture log;
    EXPECT_EQ(OpenHeadlessDisplay(0, 48), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "0x48"));
}

TEST(Screenshot, IsTakenAtTheEndOfTheNextFrameAndWrittenWholeIntoNewFolders) {
    test::ScratchFolder temp;
    auto display = OpenHeadlessDisplay(64, 48);
    ASSERT_NE(display, nullptr);
    World world;
    Fill(Box(AddCanvas(world, "Canvas", 0)->Object(), "Half", 0, 0, 32, 48), {0, 0, 1});
    world.SetScreenSize(display->ScreenSize());
    LayoutRootCanvases(world);

    // Callers join parts with a slash of their own.
    display->RequestScreenshot(temp.Path().string() + "/shots//album/first.png");
    display->RequestScreenshot(temp / "second.png");
    display->FlushScreenshots();
    EXPECT_FALSE(std::filesystem::exists(temp / "second.png"))
        << "nothing is taken before the frame is drawn";

    display->RenderFrame(world);
    display->FlushScreenshots();
    EXPECT_EQ(temp.Tree(),
              (std::set<std::string>{"second.png", "shots", "shots/album", "shots/album/first.png"}))
        << "no temporary files are left behind";
    for (const char* file : {"shots/album/first.png", "second.png"}) {
        const auto shot = LoadImageFile(temp / file);
        ASSERT_NE(shot, nullptr) << file;
        EXPECT_EQ(shot->Width(), 64);
        EXPECT_EQ(shot->Height(), 48);
        EXPECT_TRUE(Near(PixelUp(*shot, 10, 10), {0, 0, 255, 255}));
        EXPECT_TRUE(Near(PixelUp(*shot, 50, 10), {0, 0, 0, 255}));
        EXPECT_EQ(shot->At(50, 10).a, 255) << "opaque";
    }

    display->RenderFrame(world);
    display->FlushScreenshots();
    EXPECT_EQ(temp.Tree().size(), 4u) << "a request is taken once";
}

}  // namespace
}  // namespace platform::render_test
