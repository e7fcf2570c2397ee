#include "platform/render/ScreenCapture.h"

#include <utility>

#include "platform/services/Log.h"

namespace platform {

namespace {
ScreenshotRequest& CurrentRequest() {
    static ScreenshotRequest request;
    return request;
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

}  // namespace platform
