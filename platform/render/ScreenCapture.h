#pragma once

#include <filesystem>
#include <functional>

namespace platform {

// How the game asks for a picture of the screen. The program installs its display's request:
// the frame being built is read back once it is drawn, and the screenshot writer encodes and
// writes the PNG on its own thread, so the frame pays only for the read-back.
using ScreenshotRequest = std::function<void(std::filesystem::path file)>;

// Installs the request (an empty one removes it); main thread only.
void SetScreenshotRequest(ScreenshotRequest request);
// Asks for `file` at the end of this frame. Without a display nothing is taken: logged, false.
bool RequestScreenshot(std::filesystem::path file);

}  // namespace platform
