#pragma once

// Rendered labels kept between frames; only for platform/render.

#include <string>
#include <unordered_map>

#include "platform/core/Ref.h"
#include "platform/render/TextureCache.h"
#include "platform/text/TextRenderer.h"
#include "platform/ui/Text.h"

namespace platform {

// What a label's pixels depend on. The colour is not part of it: white glyphs are tinted when drawn.
struct TextKey {
    std::string text;
    TextStyle style;
    bool operator==(const TextKey& o) const {
        return text == o.text && style.font == o.style.font && style.pixelSize == o.style.pixelSize &&
               style.wrapWidth == o.style.wrapWidth && style.justify == o.style.justify;
    }
};

struct DrawnText {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Each label's texture, drawn again only when its key changes.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, TextRenderer& text) : renderer_(renderer), text_(text) {}

    DrawnText Get(Text& label, TextKey key);
    // Drops the textures of labels that were destroyed.
    void Sweep();
    int RendersSinceReset() const { return renders_; }
    void ResetCount() { renders_ = 0; }

private:
    struct Entry {
        Ref<Text> owner;
        TextKey key;
        SdlTexturePtr texture;
        int width = 0;
        int height = 0;
    };

    SDL_Renderer* renderer_;
    TextRenderer& text_;
    std::unordered_map<const Text*, Entry> entries_;
    int renders_ = 0;
};

}  // namespace platform
