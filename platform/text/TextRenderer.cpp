/*
 * Turns UTF-8 text into one texture of white glyphs drawn from several fonts. Render decodes the
 * text, gives each character a font index, lets BreakLines choose the lines by measuring runs of
 * one font, then draws those lines with the same run splitting onto one surface. MissingGlyphs
 * follows the same path only as far as the font indexes. Font chains are built on first use of a
 * name and kept in Impl, so changing the font folders has to drop them.
 */
#include "platform/text/TextRenderer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>

#include "platform/render/SdlPixels.h"
#include "platform/services/Log.h"
#include "platform/text/CharClasses.h"
#include "platform/text/FontChain.h"
#include "platform/text/LineBreaker.h"
#include "platform/text/Utf8.h"

namespace platform {

namespace fs = std::filesystem;

std::vector<fs::path> DefaultFontFiles() {
    const fs::path fonts = "/usr/share/fonts/truetype";
    return {fonts / "dejavu/DejaVuSans.ttf", fonts / "droid/DroidSansFallbackFull.ttf"};
}

namespace {

constexpr int kMaxPixelSize = 512;
constexpr SDL_Color kWhite{255, 255, 255, 255};

bool IsLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r';
}

// Which font of the chain draws each character: the first that has it, except that
// a combining mark stays with its base character's font when that font has it.
// A character no font has is drawn by the first font (as its missing-glyph box).
std::vector<int> AssignFonts(std::u32string_view text, const std::vector<TTF_Font*>& fonts,
                             std::u32string* missing) {
    // Index 0 is the default, so the line breaks skipped below still hold a valid index into the
    // chain.
    std::vector<int> fontOf(text.size(), 0);
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (IsLineBreak(c)) continue;
        // The previous character's index is already settled, so marks follow one another: a base
        // in font 1 with two marks keeps all three in font 1 if that font has both.
        if (i > 0 && IsCombiningMark(c) &&
            TTF_GlyphIsProvided32(fonts[static_cast<size_t>(fontOf[i - 1])], c)) {
            fontOf[i] = fontOf[i - 1];
            continue;
        }
        const int found = FontChain::FontFor(fonts, c);
        // A character is added once per occurrence; ReportMissing drops the repeats, while
        // MissingGlyphs returns them.
        if (found < 0 && missing) missing->push_back(c);
        fontOf[i] = std::max(found, 0);
    }
    return fontOf;
}

// One font's stretch of a line.
struct Run {
    TTF_Font* font;
    std::string utf8;
};

// Cuts [begin, end) wherever the font index changes: indexes 0 0 1 1 0 give three runs. An empty
// range gives no runs, and so a width of 0. Measuring and drawing both split this way, which keeps
// their widths equal.
std::vector<Run> RunsOf(std::u32string_view text, const std::vector<int>& fontOf,
                        const std::vector<TTF_Font*>& fonts, size_t begin, size_t end) {
    std::vector<Run> runs;
    for (size_t i = begin; i < end;) {
        size_t j = i + 1;
        while (j < end && fontOf[j] == fontOf[i]) ++j;
        runs.push_back({fonts[static_cast<size_t>(fontOf[i])], EncodeUtf8(text.substr(i, j - i))});
        i = j;
    }
    return runs;
}

// TTF_SizeUTF8 returns 0 on success; a run that cannot be measured counts as 0 wide.
int RunWidth(const Run& run) {
    int w = 0;
    int h = 0;
    return TTF_SizeUTF8(run.font, run.utf8.c_str(), &w, &h) == 0 ? w : 0;
}

}  // namespace

struct TextRenderer::Impl {
    std::vector<fs::path> chainFiles;
    std::vector<fs::path> fontFolders;
    // Keyed by font name, the empty name being the default chain. The transparent comparator lets
    // a string_view be looked up without building a string, and map entries stay in place when
    // others are added, so references from ChainFor survive later insertions.
    std::map<std::string, FontChain, std::less<>> chains;
    // Characters already logged; kept for the renderer's lifetime, even when the font folders
    // change.
    std::set<char32_t> reportedMissing;
    bool ready = false;

    // A named font goes in front of the default files, which then fill in the characters it lacks.
    // A name that is not found is cached too, with the defaults alone, so its error is logged once
    // until SetFontFolders clears the chains. That clearing also ends the life of the returned
    // reference.
    FontChain& ChainFor(std::string_view name) {
        if (auto it = chains.find(name); it != chains.end()) return it->second;
        std::vector<fs::path> files = chainFiles;
        if (!name.empty()) {
            const fs::path file = FindContentFont(name);
            if (file.empty()) {
                LogError("font \"" + std::string(name) +
                         "\" not found in the font folders; using the default fonts");
            } else {
                files.insert(files.begin(), file);
            }
        }
        return chains.emplace(std::string(name), FontChain(std::move(files))).first->second;
    }

    // Earlier folders win, and within a folder .ttf wins over .otf. An empty path means not found.
    fs::path FindContentFont(std::string_view name) const {
        for (const fs::path& folder : fontFolders) {
            for (const char* ext : {".ttf", ".otf"}) {
                fs::path file = folder / (std::string(name) + ext);
                std::error_code ec;
                // The error_code overload makes a folder that cannot be read count as a miss
                // instead of throwing.
                if (fs::is_regular_file(file, ec)) return file;
            }
        }
        return {};
    }

    void ReportMissing(std::u32string_view missing) {
        for (char32_t c : missing) {
            if (!reportedMissing.insert(c).second) continue;
            std::array<char, 16> code{};
            std::snprintf(code.data(), code.size(), "U+%04X", static_cast<unsigned>(c));
            LogError(std::string("no font has a glyph for ") + code.data());
        }
    }
};

TextRenderer::TextRenderer(std::vector<fs::path> chain) : impl_(std::make_unique<Impl>()) {
    impl_->chainFiles = std::move(chain);
    impl_->ready = TTF_Init() == 0;
    if (!impl_->ready) LogError(std::string("text cannot be drawn: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
    // Fonts close before the library does.
    impl_->chains.clear();
    // Balances only a TTF_Init that succeeded.
    if (impl_->ready) TTF_Quit();
}

void TextRenderer::SetFontFolders(std::vector<fs::path> folders) {
    impl_->fontFolders = std::move(folders);
    // Cached chains were resolved against the old folders, including names that were not found
    // there.
    impl_->chains.clear();
}

std::u32string TextRenderer::MissingGlyphs(std::string_view utf8, std::string_view font) {
    const std::u32string text = DecodeUtf8(utf8);
    // With no library or no open font, the whole decoded text is returned as missing.
    if (!impl_->ready) return text;
    // Coverage does not depend on the size.
    const std::vector<TTF_Font*>& fonts = impl_->ChainFor(font).At(32);
    if (fonts.empty()) return text;
    std::u32string missing;
    AssignFonts(text, fonts, &missing);
    return missing;
}

RenderedText TextRenderer::Render(std::string_view utf8, const TextStyle& style) {
    if (!impl_->ready || utf8.empty()) return {};
    const std::u32string text = DecodeUtf8(utf8);
    // A size of 0 becomes 1 and a size of 1000 becomes 512.
    const int size = std::clamp(style.pixelSize, 1, kMaxPixelSize);
    const std::vector<TTF_Font*>& fonts = impl_->ChainFor(style.font).At(size);
    if (fonts.empty()) return {};

    std::u32string missing;
    const std::vector<int> fontOf = AssignFonts(text, fonts, &missing);
    impl_->ReportMissing(missing);
    // BreakLines calls this with character positions in the decoded text, not byte offsets, so
    // they index fontOf directly.
    const auto measure = [&](size_t begin, size_t end) {
        int width = 0;
        for (const Run& run : RunsOf(text, fontOf, fonts, begin, end)) width += RunWidth(run);
        return static_cast<float>(width);
    };
    const std::vector<LineRange> lines = BreakLines(text, static_cast<float>(style.wrapWidth), measure);

    int lineSkip = 0;
    int ascent = 0;
    // Taken over the whole chain, not just the fonts this text uses, so line height and baseline
    // do not shift with the characters shown.
    for (TTF_Font* f : fonts) {
        lineSkip = std::max(lineSkip, TTF_FontLineSkip(f));
        ascent = std::max(ascent, TTF_FontAscent(f));
    }
    std::vector<int> widths;
    for (const LineRange& line : lines) widths.push_back(static_cast<int>(measure(line.begin, line.end)));
    // The widest line sets the texture's width; taking the maximum needs at least one line.
    const int blockWidth = *std::max_element(widths.begin(), widths.end());
    const int lineCount = static_cast<int>(lines.size());
    // Text with nothing to draw, such as line breaks alone, has no pixels but still reports its
    // lines.
    if (blockWidth <= 0) return {nullptr, lineCount};

    sdl::SurfacePtr block = sdl::MakeRgbaSurface(blockWidth, lineSkip * lineCount);
    if (!block) return {nullptr, lineCount};
    for (size_t l = 0; l < lines.size(); ++l) {
        // In a block 100 wide, a line of 60 leaves 40: it starts at 0, 20 or 40 for left, centre
        // or right.
        const int slack = blockWidth - widths[l];
        int x = style.justify == TextJustify::Left     ? 0
                : style.justify == TextJustify::Center ? slack / 2
                                                       : slack;
        const int top = static_cast<int>(l) * lineSkip;
        for (const Run& run : RunsOf(text, fontOf, fonts, lines[l].begin, lines[l].end)) {
            sdl::SurfacePtr drawn(TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), kWhite));
            if (drawn) {
                // Runs sit side by side: copy their pixels instead of blending them over transparent black.
                SDL_SetSurfaceBlendMode(drawn.get(), SDL_BLENDMODE_NONE);
                // Lowers fonts with a smaller ascent onto the shared baseline: with a largest
                // ascent of 30, a font of ascent 24 is drawn 6 pixels further down.
                SDL_Rect at{x, top + ascent - TTF_FontAscent(run.font), drawn->w, drawn->h};
                SDL_BlitSurface(drawn.get(), nullptr, block.get(), &at);
            }
            // Advances by the measured width rather than the surface's, and also when drawing
            // failed, so later runs stay where the line's measurement put them.
            x += RunWidth(run);
        }
    }
    return {sdl::ToPixelTexture(block.get()), lineCount};
}

}  // namespace platform
