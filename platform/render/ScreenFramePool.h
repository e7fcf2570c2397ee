#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/render/ScreenFrame.h"

namespace platform {

// Frames to read the screen back into, each handed back to the pool when its last holder lets
// go of it (the screenshot writer, on its own thread), so a screenshot does not map and clear
// megabytes of fresh memory in the frame every time.
class ScreenFramePool {
public:
    // A frame of unspecified size and content, to be filled by the renderer.
    std::shared_ptr<ScreenFrame> Take();

private:
    // Two spare frames cover a screenshot being written while the next one is read back.
    static constexpr size_t kMaxSpare = 2;

    struct Spare {
        std::mutex lock;
        std::vector<std::unique_ptr<ScreenFrame>> frames;
    };
    // Shared with the frames' deleters: frames handed out may outlive the pool.
    std::shared_ptr<Spare> spare_ = std::make_shared<Spare>();
};

}  // namespace platform
