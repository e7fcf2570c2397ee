/*
 * Draws frames into a surface in memory through SDL's software renderer. OpenHeadlessDisplay makes
 * the surface and then the renderer over it, and the display takes both over. No events arrive, so
 * pumping them does nothing.
 */
#include "platform/window/HeadlessDisplay.h"

#include <SDL.h>

#include "platform/render/SdlPixels.h"
#include "platform/services/Log.h"

namespace platform {

namespace {

class HeadlessDisplay : public Display {
public:
    HeadlessDisplay(sdl::SurfacePtr surface, SDL_Renderer* renderer)
        : surface_(std::move(surface)), renderer_(renderer) {
        // Reads the member because the surface parameter has already been moved from.
        AttachRenderer(renderer_, surface_->format->format);
    }
    ~HeadlessDisplay() override {
        // Textures go first, then their SDL renderer; the surface it draws into is a member, so it
        // is released only after this body.
        DetachRenderer();
        SDL_DestroyRenderer(renderer_);
    }

    Vec2 ScreenSize() const override {
        return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
    }
    void PumpEvents(Input&) override {}

private:
    sdl::SurfacePtr surface_;
    SDL_Renderer* renderer_;
};

}  // namespace

std::unique_ptr<Display> OpenHeadlessDisplay(int width, int height) {
    // ARGB is the layout SDL's software blitters have fast paths into; screenshots convert on read-back.
    sdl::SurfacePtr surface(width > 0 && height > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32,
                                                                                     SDL_PIXELFORMAT_ARGB8888)
                                                    : nullptr);
    // A size of zero or less leaves the surface null, as a failed creation does, so both end in
    // the one error below.
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr;
    if (!renderer) {
        LogError("the offscreen " + std::to_string(width) + "x" + std::to_string(height) +
                 " picture cannot be made: " + SDL_GetError());
        return nullptr;
    }
    return std::make_unique<HeadlessDisplay>(std::move(surface), renderer);
}

}  // namespace platform
