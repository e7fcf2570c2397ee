/*
 * Draws a sample line in each language with a default TextRenderer and checks that no glyph is
 * missing and that something visible comes out. Lines() supplies the samples; its Arabic entry has
 * already been through ShapeArabic, so the fonts are asked for the joined forms and not for the
 * base letters. The second test checks the range those forms fall in.
 */
#include <gtest/gtest.h>

#include "platform/text/ArabicShaper.h"
#include "platform/text/TextRenderer.h"
#include "platform/text/Utf8.h"

namespace platform {
namespace {

struct Line {
    const char* language;
    std::string text;
};

// One line in each of the game's twelve languages.
std::vector<Line> Lines() {
    return {
        {"English", "The quick brown fox jumps over the lazy dog"},
        {"French", "Le cœur déçu mais l'âme plutôt naïve, Louÿs rêva"},
        {"Spanish", "¿Dónde está el pingüino? ¡Mañana!"},
        {"German", "Größe, Übung, Ärger, Öl und Spaß"},
        {"Portuguese", "Não há pão: coração, ação, avô"},
        {"Italian", "Perché è così già più città"},
        {"Russian", "Мо\u0301ре, со\u0301лнце и ёжик"},
        {"Dutch", "Één ijsje, café en reünie"},
        {"Swedish", "Åsnan äter gröt på ön"},
        {"Chinese", "我们一起去超市买苹果吧！"},
        {"Japanese", "スーパーでりんごを買いましょう。"},
        {"Arabic", EncodeUtf8(ShapeArabic(
                       U"\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645"))},
    };
}

// Stops at the first pixel more than about half opaque, so a faint smoothed edge alone does not
// count as a drawn glyph.
bool HasInk(const PixelTexture& pixels) {
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            if (pixels.At(x, y).a > 128) return true;
        }
    }
    return false;
}

TEST(FontCoverage, EveryLanguageOfTheGameHasAGlyphForEachCharacter) {
    TextRenderer text;
    for (const Line& line : Lines()) {
        SCOPED_TRACE(line.language);
        // Comparing as UTF-8 makes a failure print the missing characters themselves.
        EXPECT_EQ(EncodeUtf8(text.MissingGlyphs(line.text)), "");
        const RenderedText drawn = text.Render(line.text, TextStyle{"", 28, 0, TextJustify::Left});
        ASSERT_NE(drawn.pixels, nullptr);
        EXPECT_EQ(drawn.lineCount, 1);
        // At size 28 this asks for more than 140 pixels, which a line with its glyphs piled on one
        // spot would not reach.
        EXPECT_GT(drawn.pixels->Width(), 28 * 5);
        EXPECT_TRUE(HasInk(*drawn.pixels));
    }
}

TEST(FontCoverage, ArabicComesAsPresentationForms) {
    const std::u32string shaped = ShapeArabic(U"\u0645\u0631\u062D\u0628\u0627");
    // Without this check an empty result would pass, as the loop would have nothing to test. The
    // word has no space in it, since the shaper keeps spaces and they lie outside the range.
    ASSERT_FALSE(shaped.empty());
    for (char32_t c : shaped) EXPECT_TRUE(c >= 0xFE70 && c <= 0xFEFC) << std::hex << static_cast<unsigned>(c);
}

}  // namespace
}  // namespace platform
