/*
 * Opens real windows and checks what comes out of them: a screenshot of a drawn scene, the size
 * before, during and after fullscreen, and whether a display is reported at all. The tests that
 * open a window skip themselves when DISPLAY is unset. Each frame pumps events first, because the
 * size read afterwards is the one the canvases are laid out for.
 */
#include "platform/window/WindowDisplay.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/input/Input.h"
#include "platform/render/SceneBuilder.h"
#include "support/ScopedEnv.h"
#include "support/ScratchFolder.h"

namespace platform::render_test {
namespace {

// Needs an X server; CI runs it under xvfb-run.
TEST(WindowDisplay, OpensDrawsTakesAScreenshotAndClosesCleanly) {
    if (::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
    test::ScratchFolder temp;
    auto display = OpenWindowDisplay({320, 240, "Posyvale test", false});
    ASSERT_NE(display, nullptr);
    const Vec2 size = display->ScreenSize();
    EXPECT_GE(size.x, 320);
    EXPECT_GE(size.y, 240);

    World world;
    Input input;
    // Anchors at opposite corners with a zero sizeDelta stretch the image over the whole canvas,
    // so the centre pixel is red at whatever size the window gets.
    Image* image = Fill(AddCanvas(world, "Canvas", 0)->Object()->CreateChild("Full"), {1, 0, 0});
    image->Transform().anchorMin = {0, 0};
    image->Transform().anchorMax = {1, 1};
    image->Transform().sizeDelta = {0, 0};
    for (int frame = 0; frame < 3; ++frame) {
        display->PumpEvents(input);
        world.SetScreenSize(display->ScreenSize());
        LayoutRootCanvases(world);
        // The request goes in before the last RenderFrame, so one frame is still drawn after it.
        // FlushScreenshots then has to run before the file is loaded.
        if (frame == 2) display->RequestScreenshot(temp / "window.png");
        display->RenderFrame(world);
    }
    display->FlushScreenshots();
    EXPECT_FALSE(display->QuitRequested());
    const auto shot = LoadImageFile(temp / "window.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Width(), static_cast<int>(display->ScreenSize().x));
    EXPECT_TRUE(Near(shot->At(shot->Width() / 2, shot->Height() / 2), {255, 0, 0, 255}));
    // Closed here because display was declared before world and input, and would otherwise outlive
    // them at the end of the scope.
    display.reset();
}

// Xvfb runs no window manager, the case where asking SDL for desktop fullscreen leaves the
// window at its size while everything reports the screen's.
TEST(WindowDisplay, FullscreenCoversTheScreenAndTogglesBackToTheWindow) {
    if (::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
    EXPECT_TRUE(HasDisplay());
    auto display = OpenWindowDisplay({320, 240, "Posyvale test", false});
    ASSERT_NE(display, nullptr);
    Input input;
    // A size change reaches the program through window events, so several pumps are allowed before
    // the size is read.
    const auto settle = [&] {
        for (int frame = 0; frame < 5; ++frame) display->PumpEvents(input);
        return display->ScreenSize();
    };
    const Vec2 windowed = settle();
    display->ToggleFullscreen();
    const Vec2 full = settle();
    EXPECT_GT(full.x, windowed.x);
    EXPECT_GT(full.y, windowed.y);
    display->ToggleFullscreen();
    EXPECT_EQ(settle(), windowed);
}

TEST(WindowDisplay, NoScreenIsToldApartFromOneOnWhichWindowsStayUnseen) {
    using services_test::ScopedEnv;
    const ScopedEnv noX("DISPLAY", nullptr);
    const ScopedEnv noWayland("WAYLAND_DISPLAY", nullptr);
    const ScopedEnv noDriver("SDL_VIDEODRIVER", nullptr);
    EXPECT_FALSE(HasDisplay());
    // This overrides a variable that noDriver already holds. Locals are destroyed in reverse
    // order, so this one ends first and noDriver's last.
    const ScopedEnv offscreen("SDL_VIDEODRIVER", "offscreen");
    EXPECT_FALSE(HasDisplay());
}

}  // namespace
}  // namespace platform::render_test
