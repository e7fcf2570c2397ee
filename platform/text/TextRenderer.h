#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/PixelTexture.h"

namespace platform {

// The system fonts tried glyph by glyph when a text names no font of its own:
// DejaVu Sans (Latin, Cyrillic, Arabic presentation forms), then Droid Sans
// Fallback (Chinese, Japanese, Korean).
std::vector<std::filesystem::path> DefaultFontFiles();

enum class TextJustify { Left, Center, Right };

struct TextStyle {
    std::string font;  // a content font (NAME.ttf or NAME.otf in the font folders); empty: the default chain
    int pixelSize = 32;
    int wrapWidth = 0;  // in pixels; 0 keeps each paragraph on one line
    TextJustify justify = TextJustify::Center;
};

struct RenderedText {
    // White glyphs whose coverage is the alpha, so a tint colours them; none for empty text.
    std::shared_ptr<PixelTexture> pixels;
    int lineCount = 0;
};

// Lays out and rasterises text in any script of the game: each character takes the
// first font of the chain that has it, runs of one font are drawn and put side by
// side on a shared baseline, and lines wrap to the width.
class TextRenderer {
public:
    explicit TextRenderer(std::vector<std::filesystem::path> chain = DefaultFontFiles());
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Where content fonts are looked up by name.
    void SetFontFolders(std::vector<std::filesystem::path> folders);

    // The characters (other than line breaks) that no font of the chain can draw.
    std::u32string MissingGlyphs(std::string_view utf8, std::string_view font = {});
    RenderedText Render(std::string_view utf8, const TextStyle& style);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
