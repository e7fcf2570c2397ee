/*
 * Runs BreakLines over short texts with a made-up measure and compares the lines as UTF-8. Break
 * does the conversion both ways, so the table can be written in plain strings and no font is
 * needed.
 */
#include "platform/text/LineBreaker.h"

#include <gtest/gtest.h>

#include "platform/text/Utf8.h"

namespace platform {
namespace {

std::vector<std::string> Break(const std::string& utf8, float width) {
    const std::u32string text = DecodeUtf8(utf8);
    // Every character is ten pixels wide.
    const auto measure = [](size_t begin, size_t end) { return static_cast<float>(end - begin) * 10.0f; };
    std::vector<std::string> lines;
    for (const LineRange& r : BreakLines(text, width, measure)) {
        // The ranges count code points in the decoded text, with end excluded. Spaces dropped at a
        // break lie in no range, so they vanish here.
        lines.push_back(EncodeUtf8(std::u32string_view(text).substr(r.begin, r.end - r.begin)));
    }
    return lines;
}

TEST(LineBreaker, BreaksAtSpacesAndBetweenIdeographsToFitTheWidth) {
    struct Case {
        const char* what;
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // A width of 50 holds five characters, so "aa bb" fits exactly. At 30, three fit, but the
    // ideographic full stop may not start a line and takes the character before it down with it.
    // The combining mark also measures ten pixels, which makes the last text 40 wide and moves its
    // letter too.
    const Case cases[] = {
        {"words fill a line", "aa bb cc", 50, {"aa bb", "cc"}},
        {"no width: one line", "aa bb cc", 0, {"aa bb cc"}},
        {"spaces vanish at the break", "aa    bb", 30, {"aa", "bb"}},
        {"a word wider than the line overflows alone", "aaaaaaaa bb", 30, {"aaaaaaaa", "bb"}},
        {"line breaks always break", "a\n\nb c", 0, {"a", "", "b c"}},
        {"line breaks and wrapping together", "aa bb\ncc", 30, {"aa", "bb", "cc"}},
        {"ideographs break anywhere", "日本語テキスト", 30, {"日本語", "テキス", "ト"}},
        {"closing punctuation stays with the character before", "日本語。です", 30, {"日本", "語。で", "す"}},
        {"a combining mark stays on its letter", "日本е\u0301", 30, {"日本", "е\u0301"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Break(c.text, c.width), c.lines) << c.what;
}

}  // namespace
}  // namespace platform
