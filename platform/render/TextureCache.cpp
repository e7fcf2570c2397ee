#include "platform/render/TextureCache.h"

#include "platform/services/Log.h"

namespace platform {

SdlTexturePtr CreateSdlTexture(SDL_Renderer* renderer, const PixelTexture& pixels) {
    if (pixels.Width() == 0) return nullptr;
    SdlTexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            pixels.Width(), pixels.Height()));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, pixels.Bytes().data(), pixels.Pitch()) != 0) {
        LogError("a " + std::to_string(pixels.Width()) + "x" + std::to_string(pixels.Height()) +
                 " texture cannot be uploaded: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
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

void TextureCache::Sweep() {
    std::erase_if(entries_, [](const auto& e) { return e.second.owner.expired(); });
}

}  // namespace platform
