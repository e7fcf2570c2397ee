// The typewriter: whole characters one at a time, at its time per character.
#include "src/shell/CTypeWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::generic {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Every distinct text shown, frame by frame at 1/60 s, until the writer has nothing to type.
std::vector<std::string> Typed(CTypeWriter& writer) {
    std::vector<std::string> shown;
    std::string text;
    for (int frame = 0; frame < 10000 && writer.Write(kFrame, text); ++frame) {
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    return shown;
}

TEST(CTypeWriter, AFiveLetterWordShowsGrowingPrefixesAtItsTimePerCharacter) {
    CTypeWriter writer(0.2f);
    writer.AddText("teddy");
    std::string text;
    ASSERT_TRUE(writer.Write(kFrame, text));  // takes the word up, types nothing
    EXPECT_EQ(text, "");
    int frames = 0;
    while (text.empty()) {
        ASSERT_TRUE(writer.Write(kFrame, text));
        ++frames;
    }
    EXPECT_EQ(text, "t");
    EXPECT_NEAR(frames * kFrame, 0.2f, 2 * kFrame);

    CTypeWriter again(0.2f);
    again.AddText("teddy");
    EXPECT_EQ(Typed(again), (std::vector<std::string>{"", "t", "te", "ted", "tedd", "teddy"}));
    EXPECT_FALSE(again.IsTyping());
}

TEST(CTypeWriter, NeverShowsPartOfACharacterAndShowsBrokenBytesAsReplacements) {
    CTypeWriter cyrillic(0.0f);
    cyrillic.AddText("мишка");
    EXPECT_EQ(Typed(cyrillic), (std::vector<std::string>{"", "м", "ми", "миш", "мишк", "мишка"}));

    CTypeWriter cjk(0.0f);
    cjk.AddText("熊ちゃん");
    EXPECT_EQ(Typed(cjk).back(), "熊ちゃん");
    EXPECT_EQ(Typed(cjk).size(), 0u) << "done";

    // A cut-off two-byte letter and a stray continuation byte each become U+FFFD.
    CTypeWriter broken(0.0f);
    broken.AddText(std::string("a\xD0") + "b\x80");
    EXPECT_EQ(Typed(broken), (std::vector<std::string>{"", "a", "a\xEF\xBF\xBD",
                                                       "a\xEF\xBF\xBD"
                                                       "b",
                                                       "a\xEF\xBF\xBD"
                                                       "b\xEF\xBF\xBD"}));
}

TEST(CTypeWriter, ATextAddedLaterContinuesTheFirstUnlessCleared) {
    CTypeWriter writer(0.0f);
    writer.AddText("ab");
    writer.AddText("cd");
    EXPECT_EQ(Typed(writer).back(), "abcd");
    writer.AddText("e");
    EXPECT_EQ(Typed(writer).back(), "abcde");

    writer.AddText("fg");
    std::string text;
    writer.Write(kFrame, text);
    writer.Clear();
    EXPECT_FALSE(writer.IsTyping());
    writer.AddText("hi");
    EXPECT_EQ(Typed(writer).back(), "hi");
}

}  // namespace
}  // namespace quorvane::generic
