#pragma once

// GPU copies of the textures the renderer draws; only for platform/render.

#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "platform/render/PixelTexture.h"

namespace platform {

struct SdlTextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using SdlTexturePtr = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;

// A blended, linearly filtered texture holding the pixels; none (logged) when the renderer refuses it.
SdlTexturePtr CreateSdlTexture(SDL_Renderer* renderer, const PixelTexture& pixels);

// Uploads each texture once, when first drawn, and lets the copy go after the texture died.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);

    // The uploaded copy; none when the texture has no pixels or could not be uploaded.
    SDL_Texture* Get(const std::shared_ptr<Texture>& texture);
    // One white pixel, tinted to draw plain rectangles.
    SDL_Texture* White() const { return white_.get(); }
    // Drops copies of textures nobody holds any more.
    void Sweep();
    int UploadsSinceReset() const { return uploads_; }
    void ResetCount() { uploads_ = 0; }

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        SdlTexturePtr copy;
    };

    SDL_Renderer* renderer_;
    SdlTexturePtr white_;
    std::unordered_map<const Texture*, Entry> entries_;
    int uploads_ = 0;
};

}  // namespace platform
