/*
 * Draws each frame and feeds the screenshot writer from one ordered list of requests. Screenshots
 * and tasks gather in pendingShots_ until RenderFrame has drawn, then go to the writer in the
 * order they were asked for. A renderer has to be attached before the first frame.
 */
#include "platform/window/Display.h"

#include <SDL.h>

#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "platform/services/QuitSignals.h"

namespace platform {

Display::~Display() = default;

void Display::AttachRenderer(SDL_Renderer* target, std::uint32_t frameFormat) {
    target_ = target;
    renderer_ = std::make_unique<Renderer>(target, frameFormat);
}

void Display::DetachRenderer() {
    renderer_.reset();
    target_ = nullptr;
}

void Display::RenderFrame(World& world) {
    renderer_->Draw(world);
    if (!pendingShots_.empty()) {
        // One read-back serves every screenshot of the frame; it is converted on the writer's thread.
        std::shared_ptr<ScreenFrame> read = frames_.Take();
        std::shared_ptr<const ScreenFrame> frame;
        // On a failed read-back frame stays null: each screenshot is logged as lost, while the
        // tasks queued among them still run.
        if (renderer_->ReadFrame(*read)) frame = std::move(read);
        for (PendingShot& shot : pendingShots_) {
            if (shot.task) {
                screenshots_.Post(std::move(shot.task));
            } else if (frame) {
                screenshots_.Write(std::move(shot.file), frame);
            } else {
                LogError("screenshot " + shot.file.string() + " cannot be taken: " + SDL_GetError());
            }
        }
        pendingShots_.clear();
    }
    // Presenting comes last because SDL doesn't promise the drawn pixels are still readable
    // afterwards.
    SDL_RenderPresent(target_);
}

void Display::RequestScreenshot(std::filesystem::path file) {
    pendingShots_.push_back({std::move(file), {}});
}

void Display::RunAfterScreenshots(std::function<void()> task) {
    // With nothing pending, earlier screenshots are already with the writer, so the task needs no
    // place in the list.
    if (pendingShots_.empty()) {
        screenshots_.Post(std::move(task));
    } else {
        pendingShots_.push_back({{}, std::move(task)});
    }
}

void Display::FlushScreenshots() {
    std::erase_if(pendingShots_, [this](PendingShot& shot) {
        if (shot.task) screenshots_.Post(std::move(shot.task));
        // Tasks carry no path and leave the list once posted; screenshots stay for the next frame.
        return shot.file.empty();
    });
    screenshots_.Flush();
}

bool Display::QuitRequested() const {
    return quitRequested_ || QuitSignalled();
}

void Display::Suspend() {
    if (onSuspend_) onSuspend_();
}

void Display::SetPaused(bool paused) {
    // Only changes are reported, so losing focus and then being minimised calls the handler once.
    if (paused == paused_) return;
    paused_ = paused;
    if (onPause_) onPause_(paused);
}

}  // namespace platform
