#include "platform/window/WindowDisplay.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/input/Input.h"
#include "platform/services/Log.h"
#include "platform/window/SdlPointerInput.h"

namespace platform {

namespace {

bool OnMobile() {
    const char* platform = SDL_GetPlatform();
    return std::strcmp(platform, "Android") == 0 || std::strcmp(platform, "iOS") == 0;
}

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

class WindowDisplay : public Display {
public:
    WindowDisplay(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
        AttachRenderer(renderer_, SDL_GetWindowPixelFormat(window_));
    }
    ~WindowDisplay() override {
        DetachRenderer();
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Vec2 ScreenSize() const override {
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }

    void PumpEvents(Input& input) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e, input);
    }

    void ToggleFullscreen() override;

private:
    void Handle(const SDL_Event& e, Input& input);
    void HandleWindow(const SDL_WindowEvent& e);
    Vec2 WindowSize() const;
    void UpdatePause() { SetPaused(minimised_ || !focused_); }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SdlPointerInput pointers_;
    std::optional<SDL_Rect> windowed_;  // where the window was before it covered the screen
    bool minimised_ = false;
    bool focused_ = true;
};

Vec2 WindowDisplay::WindowSize() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// A borderless window the size of its screen rather than SDL's desktop fullscreen: without a
// window manager to honour that request the window keeps its size while SDL reports the
// screen's, so the game would lay itself out for pixels it does not have. Resizing the
// window itself keeps what SDL reports and what the window has the same, with or without one.
void WindowDisplay::ToggleFullscreen() {
    if (windowed_) {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_->w, windowed_->h);
        SDL_SetWindowPosition(window_, windowed_->x, windowed_->y);
        windowed_.reset();
        return;
    }
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &screen) != 0) {
        LogError(std::string("fullscreen cannot be toggled: ") + SDL_GetError());
        return;
    }
    SDL_Rect windowed;
    SDL_GetWindowPosition(window_, &windowed.x, &windowed.y);
    SDL_GetWindowSize(window_, &windowed.w, &windowed.h);
    windowed_ = windowed;
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
}

void WindowDisplay::HandleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            // On a phone or tablet losing focus may be the last word before the system ends the program.
            if (OnMobile()) Suspend();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            break;
        default:
            return;
    }
    UpdatePause();
}

void WindowDisplay::Handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_QUIT:
            RequestQuit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            minimised_ = true;
            UpdatePause();
            Suspend();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            minimised_ = false;
            UpdatePause();
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(e.window);
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
            input.KeyDown(KeyName(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            input.KeyUp(KeyName(e.key.keysym.sym));
            break;
        default:
            pointers_.Handle(e, PointerSpace{WindowSize(), ScreenSize()}, input);
            break;
    }
}

}  // namespace

bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    // Asked of no driver, SDL would try each in turn and the failed ones print lines of their own.
    if (!(driver && *driver) && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* current = SDL_GetCurrentVideoDriver();
    const bool real = current && std::strcmp(current, "offscreen") != 0 &&
                      std::strcmp(current, "dummy") != 0 && SDL_GetNumVideoDisplays() > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

std::unique_ptr<Display> OpenWindowDisplay(const WindowOptions& options) {
    // One touch is one pointer: SDL must not also report it as the mouse, nor the mouse as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogError(std::string("no window can be opened: ") + SDL_GetError());
        return nullptr;
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window) {
        LogError(std::string("no window can be opened: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        LogInfo(std::string("no hardware renderer (") + SDL_GetError() + "); drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        LogError(std::string("the window has no renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto display = std::make_unique<WindowDisplay>(window, renderer);
    if (options.fullscreen) display->ToggleFullscreen();
    return display;
}

}  // namespace platform
