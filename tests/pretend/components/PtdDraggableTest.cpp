// The plain drag through real pointer input: the trip under the main root and back to the
// controller, sounds, the border and inner limit, and refused drags.
#include <string>
#include <vector>

#include "src/pretend/components/PtdDraggable.h"
#include "tests/pretend/components/DragStage.h"

namespace quorvane::pretend::test {
namespace {

using ::testing::ElementsAre;

// An apple (60 x 60) on a shelf object at (-200, 0), so under the finger at (200, 300).
std::string ShelfWithApple(const std::string& dragFields) {
    return R"([{"name": "Shelf", "rect": {"pos": [-200, 0]}, "components": [{"type": "PtdObject"}], "children": [
      {"name": "Apple", "rect": {"size": [60, 60]}, "components": [{"type": "Image"}, {"type": "PtdObject"},
        {"type": "PtdDraggable", "m_beginDragSfx": {"m_sfxName": "tap"}, "m_endDragSfx": {"m_sfxName": "chime"},
         "m_hasBeginEv": true, "m_beginEv": {"m_senderId": "apple", "m_eventId": "ev_lift"},
         "m_hasEndEv": true, "m_endEv": {"m_senderId": "apple", "m_eventId": "ev_put"})" +
           dragFields + R"(}]}]},
     {"name": "Frame", "rect": {"pos": [0, 0], "size": [600, 400]}}])";
}

constexpr Vec2 kApple{200, 300};

class Draggable : public DragStage {};

TEST_F(Draggable, TravelsUnderTheMainRootAndTellsTheControllerWhenItBeginsAndEnds) {
    Enter(ShelfWithApple(""));
    DragBy(kApple, {100, -50}, false);
    EXPECT_EQ(ParentName("Apple"), "Main");
    EXPECT_EQ(Object("Apple").Parent(), nullptr);
    EXPECT_TRUE(Object("Apple").IsInAction());
    EXPECT_EQ(Find("Main").Child(Find("Main").ChildCount() - 1), &Find("Apple")) << "drawn on top";
    EXPECT_NE(audio::test::SlotPlaying(Sfx(), "tap"), nullptr);
    EXPECT_THAT(Log(), ElementsAre("begin Apple", "heard ev_lift 1"));

    Up(kApple + Vec2{100, -50});
    EXPECT_THAT(Log(), ElementsAre("begin Apple", "heard ev_lift 1", "process Apple", "heard ev_put 1"));
    EXPECT_FALSE(Object("Apple").IsInAction());
    EXPECT_NE(audio::test::SlotPlaying(Sfx(), "chime"), nullptr);
    // The shelf's (-200, 0) plus the finger's whole travel.
    EXPECT_EQ(Pos("Apple"), (Vec2{-100, -50}));
}

TEST_F(Draggable, KeepsItsParentWhenTold) {
    Enter(ShelfWithApple(R"(, "m_parentRemains": true)"));
    DragBy(kApple, {30, 0});
    EXPECT_EQ(ParentName("Apple"), "Shelf");
    EXPECT_EQ(Object("Apple").Parent(), &Object("Shelf"));
    EXPECT_EQ(Pos("Apple"), (Vec2{30, 0}));
}

TEST_F(Draggable, MovesOnlySidewaysWhenTold) {
    Enter(ShelfWithApple(R"(, "m_onlyHorizontalMove": true)"));
    DragBy(kApple, {30, 70});
    EXPECT_EQ(Pos("Apple"), (Vec2{-170, 0}));
}

// The frame is 600 x 400 at the centre; the apple starts at (-200, 0) with half size 30.
TEST_F(Draggable, BorderCorrectsOnlyTheFirstEdgeCrossedInEachMovementReport) {
    struct Case {
        Vec2 by;
        Vec2 expected;
    };
    const std::vector<Case> cases = {
        {{600, 500}, {270, 500}},      // right and top crossed: only the right edge is put back
        {{-200, -500}, {-270, -500}},  // left and bottom: only the left
        {{100, 500}, {-100, 170}},     // top alone
        {{100, -500}, {-100, -170}},   // bottom alone
    };
    for (const Case& c : cases) {
        Enter(ShelfWithApple(R"(, "m_isUsingBorder": true, "m_border": "Canvas/Main/Frame")"));
        DragBy(kApple, c.by);
        EXPECT_EQ(Pos("Apple"), c.expected) << c.by.x << "," << c.by.y;
    }
}

TEST_F(Draggable, ABigPictureKeepsCoveringItsInnerArea) {
    Enter(
        R"([{"name": "Map", "rect": {"size": [1000, 800]}, "components": [{"type": "Image"}, {"type": "PtdObject"},
        {"type": "PtdDraggable", "m_innerLimitArea": "Canvas/Main/View"}]},
      {"name": "View", "rect": {"size": [800, 600]}}])");
    DragBy({400, 300}, {250, -30});
    // Half the map is 500, half the view 400: it may move at most 100 to each side.
    EXPECT_EQ(Pos("Map"), (Vec2{100, -30}));
    DragBy({400, 300}, {-400, -200});
    EXPECT_EQ(Pos("Map"), (Vec2{-100, -100}));
}

TEST_F(Draggable, AnInactiveDragOrAnObjectInActionIsNotPickedUpAndItsReleaseDoesNothing) {
    for (const bool inactive : {true, false}) {
        Enter(ShelfWithApple(inactive ? R"(, "m_isInactive": true)" : ""));
        if (!inactive) Object("Apple").SetIsInAction(true);
        DragBy(kApple, {100, 0});
        EXPECT_EQ(Pos("Apple"), (Vec2{0, 0}));
        EXPECT_EQ(ParentName("Apple"), "Shelf");
        EXPECT_TRUE(Log().empty()) << Log().front();
        EXPECT_EQ(audio::test::SlotPlaying(Sfx(), "tap"), nullptr);
    }
}

TEST_F(Draggable, ForcedDragDropsAtAWorldPositionWithoutSounds) {
    Enter(ShelfWithApple(""));
    Find("Apple").GetComponent<PtdDraggable>()->ForceEndSwipe({600, 100});
    EXPECT_EQ(ParentName("Apple"), "Main");
    EXPECT_EQ(Pos("Apple"), (Vec2{200, -200}));
    EXPECT_THAT(Log(), ElementsAre("heard ev_lift 1", "process Apple", "heard ev_put 1"));
    EXPECT_EQ(audio::test::SlotPlaying(Sfx(), "tap"), nullptr);
}

// The touch area takes the picture's size, raised on each axis to at least 50.
TEST_F(Draggable, TouchAreaIsRaisedToAtLeastFiftyByFifty) {
    struct Case {
        const char* pictureSize;
        Vec2 expected;
    };
    for (const Case& c :
         {Case{"[20, 30]", {50, 50}}, Case{"[80, 20]", {80, 50}}, Case{"[90, 70]", {90, 70}}}) {
        Enter(std::string(
                  R"([{"name": "Cherry", "rect": {"size": [10, 10]}, "components": [{"type": "PtdObject"},
            {"type": "PtdDraggable", "m_tapArea": {"m_reference": "Canvas/Main/Cherry/Picture",
             "m_target": "Canvas/Main/Cherry/Touch"}}], "children": [
            {"name": "Picture", "rect": {"size": )") +
              c.pictureSize + R"(}, "components": [{"type": "Image", "raycastTarget": false}]},
            {"name": "Touch", "rect": {"size": [1, 1]}, "components": [{"type": "Image"}]}]}])");
        EXPECT_EQ(Find("Touch").Transform().Size(), c.expected) << c.pictureSize;
    }
}

}  // namespace
}  // namespace quorvane::pretend::test
