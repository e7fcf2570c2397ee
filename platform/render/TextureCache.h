#pragma once

// GPU copies of the textures the renderer draws; only for platform/render.

#include <SDL.h>

#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/render/PixelTexture.h"

namespace platform {

struct SdlTextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using SdlTexturePtr = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;

// A blended, linearly filtered texture holding the pixels, in the renderer's own pixel format so
// drawing it converts nothing; none (logged) when the renderer refuses it.
SdlTexturePtr CreateSdlTexture(SDL_Renderer* renderer, const PixelTexture& pixels);

// Uploads each texture once, when first drawn, and lets the copy go after the texture died.
//
// A renderer that draws in software stretches a picture on every draw it is scaled in, through
// temporary surfaces. So for such a renderer the cache also keeps copies of pictures already
// stretched to a size they are drawn at in two frames or more: a drawn size that holds still
// then costs a plain blend. Copies unused for a while go, and all of them with the scene.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);

    // The uploaded copy; none when the texture has no pixels or could not be uploaded.
    SDL_Texture* Get(const std::shared_ptr<Texture>& texture);
    // The picture stretched to width x height pixels, when it was drawn at that size in an
    // earlier frame too and the renderer draws in software; otherwise none: stretch it when drawing.
    SDL_Texture* Scaled(const std::shared_ptr<Texture>& texture, int width, int height);
    bool InSoftware() const { return software_; }
    // One white pixel, tinted to draw plain rectangles.
    SDL_Texture* White() const { return white_.get(); }
    // The next frame begins.
    void NextFrame() { ++frame_; }
    // Drops copies of textures nobody holds any more, and stretched copies not drawn of late.
    void Sweep();
    // Drops every stretched copy: the scene they were drawn for has gone.
    void DropScaled() { scaled_.clear(); }
    int UploadsSinceReset() const { return uploads_; }
    void ResetCount() { uploads_ = 0; }
    // The stretched copies kept.
    int ScaledCopies() const;

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        SdlTexturePtr copy;
    };
    struct ScaledKey {
        const Texture* texture;
        int width;
        int height;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        size_t operator()(const ScaledKey& k) const {
            return std::hash<const void*>()(k.texture) ^ (static_cast<size_t>(k.width) << 20) ^
                   static_cast<size_t>(k.height);
        }
    };
    struct ScaledEntry {
        std::weak_ptr<Texture> owner;
        SdlTexturePtr copy;
        long firstFrame = 0;
        long lastFrame = 0;
    };

    SdlTexturePtr Stretch(SDL_Texture* source, int width, int height);

    SDL_Renderer* renderer_;
    bool software_ = false;
    SdlTexturePtr white_;
    std::unordered_map<const Texture*, Entry> entries_;
    std::unordered_map<ScaledKey, ScaledEntry, ScaledKeyHash> scaled_;
    long frame_ = 0;
    int uploads_ = 0;
};

}  // namespace platform
