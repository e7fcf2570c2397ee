// A bookshelf strip scrolled by a finger on it or on its items, for as long as each item stays in it.
#include <string>

#include "tests/pretend/components/ToyStage.h"

namespace quorvane::pretend::test {
namespace {

// The strip (1200 wide, at the top) scrolls between x = -300 and 300. Its sign is fixed in place
// but can be attached to the rug and back; the book can be dragged out.
std::string Shelf() {
    return R"([{"name": "Strip", "rect": {"pos": [0, 150], "size": [1200, 150]},
        "components": [{"type": "Image"}, {"type": "PtdObject"},
          {"type": "PtdScrollable", "m_axis": 0, "m_limit": [-300, 300]}],
        "children": [
          {"name": "Sign", "rect": {"pos": [-100, 0], "size": [80, 100]}, "components": [{"type": "Image"},
            {"type": "PtdObject"},
            {"type": "PtdAttachable", "m_attachEvs": [
              {"m_type": 1, "m_senderId": "Remote", "m_eventId": "out", "m_parent": "Canvas/Main/Rug",
               "m_parentArea": "Canvas/Main/Rug"},
              {"m_type": 1, "m_senderId": "Remote", "m_eventId": "back", "m_parent": "Canvas/Main/Strip",
               "m_parentArea": "Canvas/Main/Strip"}]}]},
          {"name": "Book", "rect": {"pos": [100, 0], "size": [80, 100]}, "components": [{"type": "Image"},
            {"type": "PtdObject"}, {"type": "PtdDraggable"}]}]},
      {"name": "Rug", "rect": {"pos": [0, -150], "size": [300, 60]}, "components": [{"type": "PtdObject"}]},
      )" + ToyStage::Remote({"out", "back"}) +
           "]";
}

class Scrollable : public ToyStage {
protected:
    void SetUp() override { EnterToys(Shelf()); }
    // A sideways swipe of 100 pixels to the left from the object's centre (the strip follows once
    // the swipe has begun, 25 pixels on), then time for its glide to end; how far the strip went.
    float SwipeFrom(std::string_view name) {
        const float before = Pos("Strip").x;
        const Vec2 from = ScreenOf(name);
        Slide(from, from + Vec2{-100, 0}, 10);
        Frames(120);
        return Pos("Strip").x - before;
    }
};

TEST_F(Scrollable, AFingerOnTheStripOrOnAnItemInItScrollsIt) {
    const float x = Pos("Strip").x;
    const Vec2 gap = Screen({300, 150});
    Slide(gap, gap + Vec2{-100, 0}, 10);
    EXPECT_LT(Pos("Strip").x, x - 40.0f);
    Frames(120);
    EXPECT_LT(SwipeFrom("Sign"), -40.0f);
    EXPECT_GE(Pos("Strip").x, -300.0f) << "held inside its limits";
}

TEST_F(Scrollable, AnItemTakenOutOfTheStripStopsScrollingItAndScrollsItAgainWhenBack) {
    Tap("Remote/out");
    ASSERT_EQ(ParentName("Sign"), "Rug");
    EXPECT_EQ(SwipeFrom("Sign"), 0.0f);

    Tap("Remote/back");
    ASSERT_EQ(ParentName("Sign"), "Strip");
    EXPECT_LT(SwipeFrom("Sign"), -40.0f);
}

TEST_F(Scrollable, ABookDraggedOutOfTheStripDoesNotScrollIt) {
    const float x = Pos("Strip").x;
    DragBy(ScreenOf("Book"), {-150, -200});
    Frames(60);
    EXPECT_EQ(ParentName("Book"), "Main");
    EXPECT_EQ(Pos("Strip").x, x);
}

}  // namespace
}  // namespace quorvane::pretend::test
