// The credits: behind the grown-ups' gate, a list of parts and the licence of the one tapped, both
// scrolled by dragging; and how the build's list and a licence's lines are read.
#include "src/shell/CreditsScreen.h"

#include <gtest/gtest.h>

#include "src/shell/ScrollingTextRows.h"
#include "tests/shell/ShellWorld.h"

namespace tumblewick::posyvale::test {
namespace {

// Builds the JSON of count text rows, Row0 at the top, stacked so that the block is centred on its
// parent. Three rows of 40 get the positions 40, 0 and -40; six rows of 20 run from 50 down to
// -50. A tappable row also gets a button that hands its own path to CreditsScreen.Select.
std::string Rows(const std::string& parent, int count, int height, bool tappable) {
    std::string rows;
    for (int i = 0; i < count; ++i) {
        const std::string name = "Row" + std::to_string(i);
        rows +=
            (i ? ", " : "") + std::string(R"({"name": ")") + name + R"(", "rect": {"pos": [0, )" +
            std::to_string(count * height / 2 - height / 2 - i * height) + R"(], "size": [300, )" +
            std::to_string(height) + R"(]}, "components": [{"type": "Text", "raycastTarget": true})" +
            (tappable
                 ? R"(, {"type": "Button", "onClick": [{"target": "Credits", "method": "CreditsScreen.Select",
                              "object": ")" +
                       parent + "/" + name + R"("}]})"
                 : "") +
            "]}";
    }
    return rows;
}

// The same rows as a quoted, comma-separated list of paths for m_rows. The names must match those
// made by Rows, and the order is top to bottom.
std::string RowPaths(const std::string& parent, int count) {
    std::string paths;
    for (int i = 0; i < count; ++i) paths += (i ? ", \"" : "\"") + parent + "/Row" + std::to_string(i) + "\"";
    return paths;
}

class CreditsScreenTest : public ::testing::Test {
protected:
    // Files and scene are written before the world starts. The list has three usable entries for
    // its three rows, and the file named for libz is deliberately not created, which gives the
    // tests an entry whose licence is missing.
    void SetUp() override {
        std::filesystem::create_directories(credits_ / "licences");
        // Fields are separated by tabs: the name shown in the list, the licence file relative to
        // this folder, and the source that the title puts in brackets.
        platform::test::WriteText(credits_ / "credits.txt",
                                  "Pictures\tlicences/pictures.txt\tthe pack\n"
                                  "libzip4\tlicences/libzip4.txt\tlibzip.so.4\n"
                                  "broken line without fields\n"
                                  "libz\tlicences/libz.txt\tlibz.so.1\n");
        // Numbered lines let a test read the scroll position straight from a row's caption.
        std::string licence;
        for (int i = 1; i <= 30; ++i) licence += "line " + std::to_string(i) + "\n";
        platform::test::WriteText(credits_ / "licences/pictures.txt", "Pictures by\tsomebody\n");
        platform::test::WriteText(credits_ / "licences/libzip4.txt", licence);
        // The licence box is 100 high but has six rows of 20, one more than fits, so a position
        // between two lines still fills the box. The screen starts inactive, which is what Shown
        // relies on before the gate is passed.
        world_.WriteScene("Menu", R"({"objects": [
          {"name": "SceneStarter", "components": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Screens", "Credits"]}]},
          {"name": "Screens", "components": [{"type": "CScreenManager", "m_viewComponents": ["Canvas/Screen"]}]},
          {"name": "Credits", "components": [{"type": "CreditsScreen", "m_screens": "Screens",
            "m_list": "Canvas/Screen/List", "m_licence": "Canvas/Screen/Licence", "m_licenceTitle": "Canvas/Screen/Title"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Open", "rect": {"pos": [0, -300], "size": [100, 100]}, "components": [{"type": "Image"},
              {"type": "Button", "onClick": [{"target": "Credits", "method": "CreditsScreen.Open"}]}]},
            {"name": "Screen", "active": false, "rect": {"stretch": true},
             "components": [{"type": "CScreen", "m_data": {"m_viewId": "credits"}}], "children": [
              {"name": "Title", "components": [{"type": "Text"}]},
              {"name": "List", "rect": {"pos": [-300, 0], "size": [300, 120]},
               "components": [{"type": "Image"}, {"type": "Mask"},
                 {"type": "ScrollingTextRows", "m_rowHeight": 40, "m_rows": [)" +
                                      RowPaths("Canvas/Screen/List", 3) + R"(]}],
               "children": [)" + Rows("Canvas/Screen/List", 3, 40, true) +
                                      R"(]},
              {"name": "Licence", "rect": {"pos": [300, 0], "size": [300, 100]},
               "components": [{"type": "Image"}, {"type": "Mask"},
                 {"type": "ScrollingTextRows", "m_rowHeight": 20, "m_rows": [)" +
                                      RowPaths("Canvas/Screen/Licence", 6) + R"(]}],
               "children": [)" + Rows("Canvas/Screen/Licence", 6, 20, false) +
                                      "]}]}]}]}");
        world_.Start("Menu");
        world_.Frames(2);
    }
    bool Shown() { return world_.Find("Canvas/Screen").ActiveSelf(); }
    // Answers with the gate's own current answer, so the tap must really have made the gate ask;
    // without a question there is no answer to dereference.
    void OpenThroughTheGate() {
        world_.Tap("Canvas/Open");
        world_.Seconds(0.4f);
        world_.Answer(*world_.Gate().CurrentAnswer());
        world_.Frames(2);
    }
    ScrollingTextRows& Licence() {
        return *world_.Find("Canvas/Screen/Licence").GetComponent<ScrollingTextRows>();
    }

    // Members are built in this order and destroyed in reverse: the folder exists before the
    // setting names it, and the setting is in force for the whole life of the world.
    platform::test::ScratchFolder credits_;
    platform::test::ScopedSetting creditsDir_{"credits_dir", credits_.Path().string()};
    ShellWorld world_;
};

// After the gate is passed no row is tapped, so the title and text come from the first entry by
// default. The tab in the licence becomes four spaces whatever its column.
TEST_F(CreditsScreenTest, ACancelledGateOpensNothingAndAPassedOneShowsTheListAndTheFirstLicence) {
    world_.Tap("Canvas/Open");
    ASSERT_TRUE(world_.Gate().IsAsking());
    world_.Seconds(0.4f);
    world_.Gate().Cancel();
    world_.Frames(2);
    EXPECT_FALSE(Shown());

    OpenThroughTheGate();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(world_.Caption("Canvas/Screen/List/Row0"), "Pictures");
    EXPECT_EQ(world_.Caption("Canvas/Screen/List/Row2"), "libz") << "a malformed line is left out";
    EXPECT_EQ(world_.Caption("Canvas/Screen/Title"), "Pictures (the pack)");
    EXPECT_EQ(world_.Caption("Canvas/Screen/Licence/Row0"), "Pictures by    somebody");
}

TEST_F(CreditsScreenTest, ATappedEntryShowsItsLicenceScrolledWithinItsLines) {
    OpenThroughTheGate();
    world_.Tap("Canvas/Screen/List/Row1");
    EXPECT_EQ(world_.Caption("Canvas/Screen/Title"), "libzip4 (libzip.so.4)");
    EXPECT_EQ(world_.Caption("Canvas/Screen/Licence/Row0"), "line 1");
    EXPECT_EQ(world_.Caption("Canvas/Screen/Licence/Row5"), "line 6");
    Licence().ScrollBy(45);
    EXPECT_EQ(world_.Caption("Canvas/Screen/Licence/Row0"), "line 3") << "two lines and a quarter up";
    Licence().ScrollBy(100000);
    // 30 lines and the empty one after the last newline, five rows a screenful.
    EXPECT_EQ(world_.Caption("Canvas/Screen/Licence/Row4"), "");
    EXPECT_EQ(world_.Caption("Canvas/Screen/Licence/Row3"), "line 30");
    Licence().ScrollBy(-100000);
    EXPECT_EQ(world_.Caption("Canvas/Screen/Licence/Row0"), "line 1");
    // This entry's file does not exist, so the rows must be emptied rather than keep the lines of
    // the licence shown before.
    world_.Tap("Canvas/Screen/List/Row2");
    EXPECT_EQ(world_.Caption("Canvas/Screen/Licence/Row0"), "") << "a missing licence shows nothing";
}

TEST(CreditsScreen, LongLinesBreakAtTheirLastSpaceWithinTheColumnsCountingWholeCharacters) {
    // Nine columns reach into "three", so the line breaks at the space before it, and that space
    // is dropped. "three four" has ten characters and breaks the same way.
    EXPECT_EQ(CreditsScreen::WrapLines("one two three four", 9),
              (std::vector<std::string>{"one two", "three", "four"}));
    // Without a space to break at, the word is cut at the full width.
    EXPECT_EQ(CreditsScreen::WrapLines("abcdefghij", 4), (std::vector<std::string>{"abcd", "efgh", "ij"}));
    // "ä ö" is three characters but five bytes in UTF-8; counting bytes would break it too early.
    EXPECT_EQ(CreditsScreen::WrapLines("ä ö ü ß é", 3), (std::vector<std::string>{"ä ö", "ü ß", "é"}));
    // The carriage return is dropped, the empty line is kept, and a text without a final newline
    // gets no extra line.
    EXPECT_EQ(CreditsScreen::WrapLines("a\tb\r\n\nc", 20), (std::vector<std::string>{"a    b", "", "c"}));
}

}  // namespace
}  // namespace tumblewick::posyvale::test
