#include "platform/window/Display.h"

#include <SDL.h>

#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "platform/services/QuitSignals.h"

namespace platform {

Display::~Display() = default;

void Display::AttachRenderer(SDL_Renderer* target) {
    target_ = target;
    renderer_ = std::make_unique<Renderer>(target);
}

void Display::DetachRenderer() {
    renderer_.reset();
    target_ = nullptr;
}

void Display::RenderFrame(World& world) {
    renderer_->Draw(world);
    if (!pendingShots_.empty()) {
        std::shared_ptr<const PixelTexture> frame = renderer_->ReadPixels();
        for (auto& file : pendingShots_) {
            if (frame) {
                screenshots_.Write(std::move(file), frame);
            } else {
                LogError("screenshot " + file.string() + " cannot be taken: " + SDL_GetError());
            }
        }
        pendingShots_.clear();
    }
    SDL_RenderPresent(target_);
}

void Display::RequestScreenshot(std::filesystem::path file) {
    pendingShots_.push_back(std::move(file));
}

bool Display::QuitRequested() const {
    return quitRequested_ || QuitSignalled();
}

void Display::Suspend() {
    if (onSuspend_) onSuspend_();
}

void Display::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (onPause_) onPause_(paused);
}

}  // namespace platform
