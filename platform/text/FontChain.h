#pragma once

// The fonts a text is drawn with, tried glyph by glyph; only for platform/text.

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace platform {

struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

// Font files in order of preference, each opened once per pixel size. A file that
// cannot be opened is logged once, with the font used instead, and left out.
class FontChain {
public:
    explicit FontChain(std::vector<std::filesystem::path> files);

    // The chain's fonts at this size; empty when no file could be opened.
    const std::vector<TTF_Font*>& At(int pixelSize);
    // Index into At(size) of the first font with a glyph for c; none: -1.
    static int FontFor(const std::vector<TTF_Font*>& fonts, char32_t c);

private:
    void Drop(size_t index, const char* reason);

    std::vector<std::filesystem::path> files_;
    std::map<int, std::vector<FontPtr>> owned_;
    std::map<int, std::vector<TTF_Font*>> bySize_;
};

}  // namespace platform
