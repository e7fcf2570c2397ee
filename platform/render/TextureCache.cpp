#include "platform/render/TextureCache.h"

#include <algorithm>
#include <vector>

#include "platform/services/Log.h"

namespace platform {

namespace {

// A stretched copy not drawn for this many frames goes at the next sweep.
constexpr long kScaledUnusedFrames = 120;

// The first format the renderer lists is the one it draws from without converting. Pictures need their
// alpha: a renderer whose first choice has none gets them as they are.
Uint32 NativeFormat(SDL_Renderer* renderer) {
    const Uint32 fallback = SDL_PIXELFORMAT_RGBA32;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.num_texture_formats == 0) return fallback;
    const Uint32 format = info.texture_formats[0];
    return SDL_ISPIXELFORMAT_ALPHA(format) && SDL_BYTESPERPIXEL(format) == 4 ? format : fallback;
}

bool DrawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SdlTexturePtr CreateSdlTexture(SDL_Renderer* renderer, const PixelTexture& pixels) {
    if (pixels.Width() == 0) return nullptr;
    const Uint32 format = NativeFormat(renderer);
    SdlTexturePtr texture(
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, pixels.Width(), pixels.Height()));
    bool uploaded = false;
    if (texture && format == SDL_PIXELFORMAT_RGBA32) {
        uploaded = SDL_UpdateTexture(texture.get(), nullptr, pixels.Bytes().data(), pixels.Pitch()) == 0;
    } else if (texture) {
        // Converted once here, so no draw has to.
        std::vector<std::uint8_t> converted(pixels.Bytes().size());
        uploaded =
            SDL_ConvertPixels(pixels.Width(), pixels.Height(), SDL_PIXELFORMAT_RGBA32, pixels.Bytes().data(),
                              pixels.Pitch(), format, converted.data(), pixels.Pitch()) == 0 &&
            SDL_UpdateTexture(texture.get(), nullptr, converted.data(), pixels.Pitch()) == 0;
    }
    if (!uploaded) {
        LogError("a " + std::to_string(pixels.Width()) + "x" + std::to_string(pixels.Height()) +
                 " texture cannot be uploaded: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

TextureCache::TextureCache(SDL_Renderer* renderer)
    : renderer_(renderer), software_(DrawsInSoftware(renderer)) {
    const PixelTexture white(1, 1, {255, 255, 255, 255});
    white_ = CreateSdlTexture(renderer, white);
    // One pixel looks the same either way; nearest is the cheaper stretch.
    if (white_) SDL_SetTextureScaleMode(white_.get(), SDL_ScaleModeNearest);
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<Texture>& texture) {
    auto it = entries_.find(texture.get());
    // A dead texture's address may have been reused by a new one.
    if (it != entries_.end() && !it->second.owner.expired()) return it->second.copy.get();
    const auto* pixels = dynamic_cast<const PixelTexture*>(texture.get());
    Entry entry{texture, pixels ? CreateSdlTexture(renderer_, *pixels) : nullptr};
    ++uploads_;
    SDL_Texture* copy = entry.copy.get();
    entries_.insert_or_assign(texture.get(), std::move(entry));
    return copy;
}

SDL_Texture* TextureCache::Scaled(const std::shared_ptr<Texture>& texture, int width, int height) {
    if (!software_ || width <= 0 || height <= 0) return nullptr;
    const ScaledKey key{texture.get(), width, height};
    auto it = scaled_.find(key);
    if (it == scaled_.end() || it->second.owner.expired()) {
        scaled_.insert_or_assign(key, ScaledEntry{texture, nullptr, frame_, frame_});
        return nullptr;
    }
    ScaledEntry& entry = it->second;
    entry.lastFrame = frame_;
    // Drawn at this size in an earlier frame as well: the size holds still, so a copy pays.
    if (!entry.copy && entry.firstFrame != frame_) {
        if (SDL_Texture* source = Get(texture)) entry.copy = Stretch(source, width, height);
    }
    return entry.copy.get();
}

// The renderer stretches the picture once, into a texture of its own, exactly as it would have on each
// draw: the same filter, and nothing blended in on the way.
SdlTexturePtr TextureCache::Stretch(SDL_Texture* source, int width, int height) {
    Uint32 format = 0;
    if (SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    SdlTexturePtr copy(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!copy) return nullptr;
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    SDL_Rect previousClip;
    SDL_RenderGetClipRect(renderer_, &previousClip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    bool done = SDL_SetRenderTarget(renderer_, copy.get()) == 0;
    if (done) {
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        done = SDL_RenderCopy(renderer_, source, nullptr, nullptr) == 0;
    }
    SDL_SetRenderTarget(renderer_, previousTarget);
    SDL_RenderSetClipRect(renderer_, clipped ? &previousClip : nullptr);
    SDL_SetTextureBlendMode(source, blend);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    if (!done) return nullptr;
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
    return copy;
}

int TextureCache::ScaledCopies() const {
    return static_cast<int>(std::count_if(scaled_.begin(), scaled_.end(),
                                          [](const auto& e) { return e.second.copy != nullptr; }));
}

void TextureCache::Sweep() {
    std::erase_if(entries_, [](const auto& e) { return e.second.owner.expired(); });
    std::erase_if(scaled_, [this](const auto& e) {
        return e.second.owner.expired() || frame_ - e.second.lastFrame > kScaledUnusedFrames;
    });
}

}  // namespace platform
