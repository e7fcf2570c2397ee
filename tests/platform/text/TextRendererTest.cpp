/*
 * Checks how TextRenderer chooses fonts, wraps lines and reports what it cannot draw. The tests
 * render short texts and judge the result by pixel width, line count and the messages caught by
 * ScopedLogCapture. Widths tell two fonts apart without comparing images.
 */
#include "platform/text/TextRenderer.h"

#include <gtest/gtest.h>

#include "platform/services/Log.h"
#include "platform/text/Utf8.h"
#include "support/ScratchFolder.h"

namespace platform {
namespace {

// The first default font must exist, and its folder must also hold DejaVuSans-Bold.ttf, which a
// test below copies.
const std::filesystem::path kDejaVu = DefaultFontFiles().front();

TEST(TextRenderer, MissingFontFileFallsBackToTheNextAndSaysSo) {
    test::ScratchFolder temp;
    // Capturing starts before the renderer is built, so messages count whether the fonts are
    // opened in the constructor or at the first render.
    ScopedLogCapture log;
    TextRenderer text({temp / "Rounded.ttf", kDejaVu});
    const RenderedText drawn = text.Render("Hello", {});
    ASSERT_NE(drawn.pixels, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Rounded.ttf"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "falling back to " + kDejaVu.string()));
}

TEST(TextRenderer, NamedFontsComeFromTheFontFoldersBeforeTheChain) {
    test::ScratchFolder temp;
    // The copy is renamed because a style's font name is matched to the file name: "Bold" finds
    // Bold.ttf.
    std::filesystem::copy_file(kDejaVu.parent_path() / "DejaVuSans-Bold.ttf", temp / "Bold.ttf");
    TextRenderer text;
    text.SetFontFolders({temp.Path()});
    const int regular = text.Render("Wide words", {}).pixels->Width();
    EXPECT_GT(text.Render("Wide words", {"Bold", 32}).pixels->Width(), regular);

    ScopedLogCapture log;
    // An unknown name falls back to the normal chain. The exact match with the width measured
    // above needs the default style to have size 32 as well.
    EXPECT_EQ(text.Render("Wide words", {"Nowhere", 32}).pixels->Width(), regular);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "font \"Nowhere\" not found"));
}

TEST(TextRenderer, WrapsLinesToTheWidth) {
    TextRenderer text;
    struct Case {
        const char* what;
        std::string text;
        int wrap;
        int minLines;
    };
    // The line counts are lower bounds, because the exact number depends on the widths of the
    // font's glyphs.
    const Case cases[] = {
        {"words", "one two three four five six seven", 150, 3},
        {"ideographs", "我们一起去超市买苹果吧我们一起去超市", 150, 3},
        {"a line break without wrapping", "one\ntwo", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RenderedText drawn = text.Render(c.text, {"", 24, c.wrap});
        ASSERT_NE(drawn.pixels, nullptr);
        EXPECT_GE(drawn.lineCount, c.minLines);
        // A wrap of 0 means no limit, so there is no width to hold the picture to.
        if (c.wrap > 0) {
            EXPECT_LE(drawn.pixels->Width(), c.wrap);
        }
    }
}

TEST(TextRenderer, ACharacterNoFontHasIsReportedOnce) {
    TextRenderer text;
    const std::string privateUse = EncodeUtf8(U"a\uE000b");
    EXPECT_EQ(text.MissingGlyphs(privateUse), U"\uE000");
    // Opened after the MissingGlyphs query, so only messages from rendering are counted.
    ScopedLogCapture log;
    text.Render(privateUse, {});
    // Another size must not bring a second message: the report is kept per character, not per
    // size.
    text.Render(privateUse, {"", 20});
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "U+E000"));
}

TEST(TextRenderer, EmptyTextHasNoPixels) {
    TextRenderer text;
    EXPECT_EQ(text.Render("", {}).pixels, nullptr);
    EXPECT_EQ(text.Render("  ", {}).pixels, nullptr);
}

}  // namespace
}  // namespace platform
