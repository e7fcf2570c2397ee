// Dropping onto a target, or missing it and gliding back, through real pointer input.
#include <string>

#include "tests/pretend/components/DragStage.h"

namespace quorvane::pretend::test {
namespace {

using ::testing::ElementsAre;

// Pointer input uses screen points, and canvas positions count from the screen centre at (400,
// 300), so the shelf's (-200, 0) lies under (200, 300).
constexpr Vec2 kApple{200, 300};      // the apple on the shelf at (-200, 0)
// Drag distances, not points: each is added to the apple's start at (-200, 0), so x = -200 + 400 =
// 200.
constexpr Vec2 kToBasket{400, 0};     // from the shelf onto the basket at (200, 0)
constexpr Vec2 kToNowhere{200, 150};  // lands at (0, 150), off the basket

// The apple glides back in 0.5 s unless the fields say otherwise.
std::string ShelfAppleBasket(const std::string& dropFields, bool onShelf = true) {
    // The extra fields are appended last, so they must begin with a comma. A test may repeat a key
    // set here, as the one with a duration of -1 does, and then counts on the later value winning.
    const std::string apple =
        R"({"name": "Apple", "rect": {"size": [60, 60]}, "components": [{"type": "Image"},
        {"type": "PtdObject"}, {"type": "PtdDragDrop", "m_dropTarget": "Canvas/Main/Basket", "m_snapBackDuration": 0.5,
         "m_hasSuccessDropEv": true, "m_successDropEv": {"m_senderId": "apple", "m_eventId": "ev_in_basket"},
         "m_hasFailDropEv": true, "m_failedDropEv": {"m_senderId": "apple", "m_eventId": "ev_missed"})" +
        dropFields + "}]}";
    const std::string shelf =
        R"({"name": "Shelf", "rect": {"pos": [-200, 0]}, "components": [{"type": "PtdObject"}],
        "children": [)" +
        (onShelf ? apple : "") + "]}";
    // Holder stands where the shelf does, so kApple still hits the apple, but it has no PtdObject:
    // the apple then has no parent object to return to.
    const std::string loose =
        onShelf ? "" : R"(, {"name": "Holder", "rect": {"pos": [-200, 0]}, "children": [)" + apple + "]}";
    return "[" + shelf + R"(, {"name": "Basket", "rect": {"pos": [200, 0], "size": [100, 100]},
        "components": [{"type": "PtdObject"}]})" +
           loose + "]";
}

class DragDrop : public DragStage {};

TEST_F(DragDrop, ADropOnTheTargetSendsSuccessAndTheObjectStaysUnderTheMainRoot) {
    Enter(ShelfAppleBasket(""));
    DragBy(kApple, kToBasket);
    EXPECT_THAT(Log(), ElementsAre("begin Apple", "process Apple", "heard ev_in_basket 1"));
    // At 60 frames a second this is twice the glide time, so a glide started by mistake would have
    // moved the apple by now.
    Frames(60);
    EXPECT_EQ(ParentName("Apple"), "Main");
    EXPECT_EQ(Pos("Apple"), (Vec2{200, 0}));
    EXPECT_FALSE(Object("Apple").IsInAction());
}

TEST_F(DragDrop, AMissReturnsToTheOriginParentAndGlidesBackWhileInAction) {
    Enter(ShelfAppleBasket(""));
    DragBy(kApple, kToNowhere);
    EXPECT_THAT(Log(), ElementsAre("begin Apple", "process Apple", "heard ev_missed 1"));
    // The parent is already the shelf at release, before the glide has run. The position is
    // therefore read in the shelf from here on and ends at (0, 0).
    EXPECT_EQ(ParentName("Apple"), "Shelf");
    EXPECT_EQ(Object("Apple").Parent(), &Object("Shelf"));
    EXPECT_TRUE(Object("Apple").IsInAction());

    // Gliding, the apple cannot be picked up: the new drag and its release do nothing.
    Log().clear();
    // The shelf's origin is under kApple, so adding the position within the shelf gives the screen
    // point where the apple is now.
    const Vec2 gliding = Pos("Apple");
    DragBy(kApple + gliding, {0, -300});
    // The message is only built when the check fails, so front() is never called on an empty log.
    EXPECT_TRUE(Log().empty()) << Log().front();

    Frames(40);
    EXPECT_EQ(Pos("Apple"), (Vec2{0, 0}));
    EXPECT_FALSE(Object("Apple").IsInAction());
}

TEST_F(DragDrop, AMissWithADurationOfMinusOneStaysWhereItFellButStillReportsTheMiss) {
    Enter(ShelfAppleBasket(R"(, "m_snapBackDuration": -1)"));
    DragBy(kApple, kToNowhere);
    EXPECT_THAT(Log(), ElementsAre("begin Apple", "process Apple", "heard ev_missed 1"));
    Frames(60);
    EXPECT_EQ(ParentName("Apple"), "Main");
    EXPECT_EQ(Pos("Apple"), (Vec2{0, 150}));
    EXPECT_FALSE(Object("Apple").IsInAction());
}

TEST_F(DragDrop, SnapBackOnSuccessGlidesToTheOriginPositionButKeepsTheMainRoot) {
    Enter(ShelfAppleBasket(R"(, "m_snapBackOnSuccess": true)"));
    DragBy(kApple, kToBasket);
    EXPECT_THAT(Log(), ElementsAre("begin Apple", "process Apple", "heard ev_in_basket 1"));
    Frames(60);
    EXPECT_EQ(ParentName("Apple"), "Main");
    // The origin position was (0, 0) in the shelf. Under the main root the same numbers mean the
    // canvas centre, not the shelf's place at (-200, 0).
    EXPECT_EQ(Pos("Apple"), (Vec2{0, 0})) << "the origin position, now read in the main root";
}

TEST_F(DragDrop, WithoutAnOriginParentAMissNeitherReportsNorGlides) {
    Enter(ShelfAppleBasket("", false));
    DragBy(kApple, kToNowhere);
    // The fail event is switched on in the scene, yet no ev_missed is heard, because reporting a
    // miss depends on having an origin parent.
    EXPECT_THAT(Log(), ElementsAre("begin Apple", "process Apple"));
    Frames(60);
    EXPECT_EQ(ParentName("Apple"), "Main");
    EXPECT_EQ(Pos("Apple"), (Vec2{0, 150}));
    EXPECT_FALSE(Object("Apple").IsInAction());
}

// The apple hears its own success (scope Internal): the basket and the drop position become its origin.
TEST_F(DragDrop, TheChangeParentEventMovesTheOrigin) {
    Enter(ShelfAppleBasket(R"(, "m_hasChangeParentEv": true, "m_newParent": "Canvas/Main/Basket",
        "m_changeParentEv": {"m_type": 0, "m_eventId": "ev_in_basket"})"));
    DragBy(kApple, kToBasket);
    // The second drag starts where the first one ended, at screen point (600, 300), and lands at
    // (0, 150) on the canvas, off the basket.
    DragBy(kApple + kToBasket, {-200, 150});
    EXPECT_EQ(ParentName("Apple"), "Basket");
    Frames(60);
    // This position was recorded under the main root at the first drop and is now read in the
    // basket, with its numbers unchanged.
    EXPECT_EQ(Pos("Apple"), (Vec2{200, 0}));
}

}  // namespace
}  // namespace quorvane::pretend::test
