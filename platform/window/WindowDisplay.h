#pragma once

#include <memory>
#include <string>

#include "platform/window/Display.h"

namespace platform {

struct WindowOptions {
    int width = 1280;  // in window units; the drawable may have more pixels on high-DPI screens
    int height = 720;
    std::string title = "Posyvale";
    bool fullscreen = false;
};

// A resizable window with a vsynced hardware renderer, or SDL's software renderer
// when there is none. The mouse is pointer 0 and each finger a pointer of its own
// (never both for one touch); F11 toggles fullscreen (ToggleFullscreen); losing focus or
// being minimised pauses. None (logged) when no window can be opened.
std::unique_ptr<Display> OpenWindowDisplay(const WindowOptions& options);

// Whether there is a screen to open a window on. SDL would otherwise fall back to drawing
// offscreen, and a window nobody can see looks like a program that hangs.
bool HasDisplay();

}  // namespace platform
