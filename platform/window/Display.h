#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/render/Renderer.h"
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
    // Waits until every screenshot requested and taken so far is on disk.
    void FlushScreenshots() { screenshots_.Flush(); }

    Renderer& GetRenderer() { return *renderer_; }
    const FrameStats& LastFrameStats() const { return renderer_->Stats(); }

protected:
    Display() = default;
    // The backend's renderer; drawing starts once it is attached.
    void AttachRenderer(SDL_Renderer* target);
    // Textures go before the SDL renderer that made them: backends call this first in their destructor.
    void DetachRenderer();
    void RequestQuit() { quitRequested_ = true; }
    void SetPaused(bool paused);
    void Suspend();

private:
    SDL_Renderer* target_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    ScreenshotWriter screenshots_;
    std::vector<std::filesystem::path> pendingShots_;
    std::function<void(bool)> onPause_;
    std::function<void()> onSuspend_;
    bool quitRequested_ = false;
    bool paused_ = false;
};

}  // namespace platform
