#pragma once

#include <filesystem>
#include <functional>

namespace platform {

// How the game asks for a picture of the screen. The program installs its display's request:
// the frame being built is read back once it is drawn, and the screenshot writer encodes and
// writes the PNG on its own thread, so the frame pays only for the read-back.
using ScreenshotRequest = std::function<void(std::filesystem::path file)>;

// Hands work to the screenshot writer's thread, to run after every screenshot asked for so far.
using ScreenshotFollowUp = std::function<void(std::function<void()> task)>;

// Installs the request (an empty one removes it); main thread only.
void SetScreenshotRequest(ScreenshotRequest request);
// Asks for `file` at the end of this frame. Without a display nothing is taken: logged, false.
bool RequestScreenshot(std::filesystem::path file);

// Installs the follow-up (an empty one removes it); main thread only.
void SetScreenshotFollowUp(ScreenshotFollowUp followUp);
// Runs `task` once every screenshot asked for so far is written, on the writer's thread: a file that
// names pictures (the album's list) is saved after them, and the frame does not wait for the disk.
// Without a follow-up installed the task runs at once. The task must own what it uses.
void AfterScreenshots(std::function<void()> task);

}  // namespace platform
