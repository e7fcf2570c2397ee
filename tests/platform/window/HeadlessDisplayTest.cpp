/*
 * Checks the headless display: its size, its screenshots and the work queued behind them. A
 * screenshot goes through three steps that the tests take one by one: RequestScreenshot notes the
 * file, RenderFrame takes the picture, and FlushScreenshots waits until it is written. Work given
 * to RunAfterScreenshots has to keep its place behind the pictures requested before it.
 */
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
    // One side of zero is enough for a refusal, which comes as a null display and a logged size.
    EXPECT_EQ(OpenHeadlessDisplay(0, 48), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "0x48"));
}

TEST(Screenshot, IsTakenAtTheEndOfTheNextFrameAndWrittenWholeIntoNewFolders) {
    test::ScratchFolder temp;
    auto display = OpenHeadlessDisplay(64, 48);
    ASSERT_NE(display, nullptr);
    World world;
    // The box fills the left 32 of 64 pixels, so below x = 10 must be blue and x = 50 the black
    // background.
    Fill(Box(AddCanvas(world, "Canvas", 0)->Object(), "Half", 0, 0, 32, 48), {0, 0, 1});
    world.SetScreenSize(display->ScreenSize());
    LayoutRootCanvases(world);

    // Callers join parts with a slash of their own.
    display->RequestScreenshot(temp.Path().string() + "/shots//album/first.png");
    display->RequestScreenshot(temp / "second.png");
    // With no frame drawn yet, this must return without writing and keep both requests for the
    // next frame.
    display->FlushScreenshots();
    EXPECT_FALSE(std::filesystem::exists(temp / "second.png"))
        << "nothing is taken before the frame is drawn";

    display->RenderFrame(world);
    // The files are looked at straight afterwards, so the flush has to come between the frame and
    // the check.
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

TEST(Screenshot, WorkQueuedAfterItRunsOnceItsFileIsWritten) {
    test::ScratchFolder temp;
    auto display = OpenHeadlessDisplay(64, 48);
    ASSERT_NE(display, nullptr);
    World world;
    world.SetScreenSize(display->ScreenSize());
    std::vector<std::string> seen;  // what each task found on disk, in the order they ran
    const auto note = [&seen, &temp](std::string name) {
        // The name is copied into the task, which runs after this call has ended; seen and temp
        // are only referred to and must outlive the task.
        return [&seen, &temp, name] {
            seen.push_back(name + (exists(temp / "shot.png") ? " after" : " before"));
        };
    };

    // Without a request ahead of it the task has nothing to wait for, and it finds no shot.png.
    display->RunAfterScreenshots(note("nothing pending"));
    display->FlushScreenshots();
    display->RequestScreenshot(temp / "shot.png");
    // Queued behind a request whose frame is still to come, so it must be held back until shot.png
    // is on disk.
    display->RunAfterScreenshots(note("list"));
    display->RenderFrame(world);
    display->FlushScreenshots();
    EXPECT_EQ(seen, (std::vector<std::string>{"nothing pending before", "list after"}));

    // No frame comes after the last one (the program ends): the work still runs.
    display->RequestScreenshot(temp / "never.png");
    display->RunAfterScreenshots(note("last save"));
    display->FlushScreenshots();
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
}  // namespace platform::render_test
