/*
 * Counts frames since the last load and requests a picture when the count equals kFramesIn; only
 * then does the name enter taken_.
 */
#include "app/SceneShots.h"

#include <system_error>

#include "platform/window/Display.h"

namespace posyvale {

void SceneShots::AfterFrame(const std::string& scene, bool loaded, platform::Display& display) {
    framesIn_ = loaded ? 0 : framesIn_ + 1;
    if (framesIn_ != kFramesIn || !taken_.insert(scene).second) return;
    const std::filesystem::path file = folder_ / (scene + ".png");
    std::error_code error;
    if (!std::filesystem::exists(file, error)) display.RequestScreenshot(file);
}

}  // namespace posyvale
