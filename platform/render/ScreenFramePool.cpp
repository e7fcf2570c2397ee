/*
 * Recycles frame buffers through a locked spare list that each frame's deleter returns to.
 */
#include "platform/render/ScreenFramePool.h"

namespace platform {

std::shared_ptr<ScreenFrame> ScreenFramePool::Take() {
    std::unique_ptr<ScreenFrame> frame;
    {
        const std::lock_guard<std::mutex> hold(spare_->lock);
        if (!spare_->frames.empty()) {
            frame = std::move(spare_->frames.back());
            spare_->frames.pop_back();
        }
    }
    // Allocated outside the lock, so a returning frame need not wait.
    if (!frame) frame = std::make_unique<ScreenFrame>();
    return std::shared_ptr<ScreenFrame>(frame.release(), [spare = spare_](ScreenFrame* given) {
        std::unique_ptr<ScreenFrame> back(given);
        const std::lock_guard<std::mutex> hold(spare->lock);
        // When the list is full, `back` frees the frame on leaving.
        if (spare->frames.size() < kMaxSpare) spare->frames.push_back(std::move(back));
    });
}

}  // namespace platform
