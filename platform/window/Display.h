#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenFramePool.h"
#include "platform/render/ScreenshotWriter.h"

struct SDL_Renderer;

namespace platform {

class Input;
class World;

// Where frames go: a window on the screen or an offscreen picture. It owns the
// SDL video side and the renderer, hands events to the input, and takes the
// screenshots asked for during a frame once that frame is drawn.
class Display {
public:
    virtual ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // The drawing surface in pixels (drawable pixels on high-DPI screens).
    virtual Vec2 ScreenSize() const = 0;
    // Hands the waiting window, pointer and key events to the input.
    virtual void PumpEvents(Input& input) = 0;
    // The window was closed, or the program was sent SIGTERM or SIGINT.
    bool QuitRequested() const;
    // Fills the screen, or goes back to the window it was; nothing without a screen.
    virtual void ToggleFullscreen() {}
    // Called with true when the program goes out of sight or loses focus, false when it is back.
    void SetPauseHandler(std::function<void(bool paused)> handler) { onPause_ = std::move(handler); }
    // Called when the program goes to the background, where the system may end it unasked.
    void SetSuspendHandler(std::function<void()> handler) { onSuspend_ = std::move(handler); }

    // Draws the world, takes the screenshots requested since the last frame, then shows the frame.
    void RenderFrame(World& world);
    // Taken at the end of the next frame drawn, as PNG; the file is written on a worker thread.
    void RequestScreenshot(std::filesystem::path file);
    // Runs `task` on the screenshot writer's thread once every screenshot requested so far (this
    // frame's included) is written, so a file that names a picture is saved after the picture.
    void RunAfterScreenshots(std::function<void()> task);
    // Waits until every screenshot taken so far, and the work queued after the screenshots, is done.
    // Work queued behind a screenshot not taken yet runs now: saving it matters more than the order.
    void FlushScreenshots();

    Renderer& GetRenderer() { return *renderer_; }
    const FrameStats& LastFrameStats() const { return renderer_->Stats(); }

protected:
    Display() = default;
    // The backend's renderer, drawing into pixels of `frameFormat` (an SDL pixel format); drawing
    // starts once it is attached.
    void AttachRenderer(SDL_Renderer* target, std::uint32_t frameFormat);
    // Textures go before the SDL renderer that made them: backends call this first in their destructor.
    void DetachRenderer();
    void RequestQuit() { quitRequested_ = true; }
    void SetPaused(bool paused);
    void Suspend();

private:
    SDL_Renderer* target_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    ScreenFramePool frames_;
    ScreenshotWriter screenshots_;
    // This frame's requests in order: a screenshot (file) or work to run after the ones before (task).
    struct PendingShot {
        std::filesystem::path file;
        std::function<void()> task;
    };
    std::vector<PendingShot> pendingShots_;
    std::function<void(bool)> onPause_;
    std::function<void()> onSuspend_;
    bool quitRequested_ = false;
    bool paused_ = false;
};

}  // namespace platform
