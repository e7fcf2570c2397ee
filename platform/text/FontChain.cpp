/*
 * Opens the font files at a requested pixel size and remembers the result, so later requests for
 * that size skip the opening. A file that fails to open leaves the list for good, while FontFor
 * picks the first font in order that has a glyph.
 */
#include "platform/text/FontChain.h"

#include "platform/services/Log.h"

namespace platform {

FontChain::FontChain(std::vector<std::filesystem::path> files) : files_(std::move(files)) {}

void FontChain::Drop(size_t index, const char* reason) {
    // The message is built before the erase, while index + 1 still names the next file.
    std::string line = "font " + files_[index].string() + " cannot be opened (" + reason + "); ";
    line += index + 1 < files_.size() ? "falling back to " + files_[index + 1].string()
                                      : "no font left to fall back to";
    LogError(line);
    files_.erase(files_.begin() + static_cast<ptrdiff_t>(index));
}

const std::vector<TTF_Font*>& FontChain::At(int pixelSize) {
    if (auto it = bySize_.find(pixelSize); it != bySize_.end()) return it->second;
    std::vector<FontPtr> fonts;
    for (size_t i = 0; i < files_.size();) {
        FontPtr font(TTF_OpenFont(files_[i].c_str(), pixelSize));
        if (!font) {
            Drop(i, TTF_GetError());
            // No increment here: after the erase, index i already holds the next file.
            continue;
        }
        // Text arrives in display order (Arabic is shaped beforehand): never reorder it.
        TTF_SetFontDirection(font.get(), TTF_DIRECTION_LTR);
        fonts.push_back(std::move(font));
        ++i;
    }
    // Raw pointers in the same order as the owners; owned_ keeps the fonts open for as long as
    // these are handed out.
    std::vector<TTF_Font*>& raw = bySize_[pixelSize];
    for (const FontPtr& f : fonts) raw.push_back(f.get());
    owned_[pixelSize] = std::move(fonts);
    return raw;
}

int FontChain::FontFor(const std::vector<TTF_Font*>& fonts, char32_t c) {
    for (size_t i = 0; i < fonts.size(); ++i) {
        if (TTF_GlyphIsProvided32(fonts[i], c)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace platform
