/*
 * Keeps two process-wide hooks, one that asks for a screenshot and one that runs work after them.
 * The setters replace a hook, and the other two functions call whichever is installed. With an
 * empty hook, a request fails while a follow-up task runs directly in the caller.
 */
#include "platform/render/ScreenCapture.h"

#include <utility>

#include "platform/services/Log.h"

namespace platform {

namespace {
ScreenshotRequest& CurrentRequest() {
    // Built on first use, so no initialisation order matters.
    static ScreenshotRequest request;
    return request;
}

ScreenshotFollowUp& CurrentFollowUp() {
    static ScreenshotFollowUp followUp;
    return followUp;
}
}  // namespace

void SetScreenshotRequest(ScreenshotRequest request) {
    CurrentRequest() = std::move(request);
}

bool RequestScreenshot(std::filesystem::path file) {
    const ScreenshotRequest& request = CurrentRequest();
    if (!request) {
        LogError("screenshot " + file.string() + " cannot be taken: there is no display");
        return false;
    }
    request(std::move(file));
    return true;
}

void SetScreenshotFollowUp(ScreenshotFollowUp followUp) {
    CurrentFollowUp() = std::move(followUp);
}

void AfterScreenshots(std::function<void()> task) {
    const ScreenshotFollowUp& followUp = CurrentFollowUp();
    if (followUp) {
        followUp(std::move(task));
    } else {
        task();
    }
}

}  // namespace platform
