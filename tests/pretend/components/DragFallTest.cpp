// Dragging and falling together, through real pointer input: where a released object comes to
// rest, a fall cut short by a new grab, and drags of any speed that end over a target.
#include <string>

#include "src/pretend/components/PtdGravityable.h"
#include "support/VectorAsserts.h"
#include "tests/pretend/components/DragStage.h"

namespace quorvane::pretend::test {
namespace {

using ::testing::Contains;
using ::testing::Not;

// On the 800 x 600 screen (canvas centre (0, 0) at the screen point (400, 300)): on the left a
// shelf whose top is at y = 10 with nothing under it, on the right a floor, a band from the
// bottom of the screen up to y = -100; a basket at (250, -150) that takes goods, and an apple
// (40 x 40) at (-250, 100) that falls when let go, with its contact area along its lower edge.
const char* const kRoom = R"([
  {"name": "Shelf", "rect": {"pos": [-200, 0], "size": [400, 20]}, "components": [{"type": "PtdObject"},
    {"type": "PtdGroundable", "m_groundArea": "Canvas/Main/Shelf"}]},
  {"name": "Floor", "rect": {"pos": [200, -200], "size": [400, 200]}, "components": [{"type": "PtdObject"},
    {"type": "PtdGroundable", "m_groundArea": "Canvas/Main/Floor"}]},
  {"name": "Basket", "rect": {"pos": [250, -150], "size": [100, 100]}, "components": [{"type": "PtdObject"},
    {"type": "PtdCollider", "m_colliders": [{"m_id": "basket", "m_area": "Canvas/Main/Basket"}],
     "m_collisionTriggers": [{"m_colliderId": "good", "m_otherColliderId": "basket",
       "m_senderEv": {"m_senderId": "Basket", "m_eventId": "put_in"}}]}]},
  {"name": "Apple", "rect": {"pos": [-250, 100], "size": [40, 40]}, "components": [
    {"type": "Image"}, {"type": "PtdObject"}, {"type": "PtdDraggable"},
    {"type": "PtdCollider", "m_colliders": [{"m_id": "good", "m_area": "Canvas/Main/Apple"}]},
    {"type": "PtdGravityable", "m_useOtherArea": true, "m_otherArea": {"m_reference": "Canvas/Main/Apple",
      "m_parent": "Canvas/Main/Apple", "m_id": "Feet", "m_sizeMultiplier": [0.6, 0.15], "m_anchor": 2}}]}])";

constexpr Vec2 kCentre{400, 300};
constexpr Vec2 kApple = kCentre + Vec2{-250, 100};
constexpr Vec2 kBasket = kCentre + Vec2{250, -150};
// Resting on the screen's bottom edge: the lower edge 10 above it.
constexpr float kOnBottomEdge = -300.0f + 20 + 10;
// A landing is found after the step that reached the ground, so the object may sink up to one
// step of its fall (at most 16 units from these heights) into it.
constexpr float kFallStep = 16.0f;

class DragFall : public DragStage {
protected:
    void SetUp() override { Enter(kRoom); }
    // Lets the apple's fall and bounce run out.
    void Settle() {
        for (int i = 0; i < 600 && Gravity().ShouldFall(); ++i) Frame();
        EXPECT_FALSE(Gravity().ShouldFall());
    }
    PtdGravityable& Gravity() { return *Object("Apple").ComponentSystem().GetComponent<PtdGravityable>(); }
    Vec2 OnScreen() { return kCentre + Pos("Apple"); }
};

TEST_F(DragFall, AReleasedObjectComesToRestOnTheScreenWhereverItIsLetGo) {
    struct Case {
        const char* name;
        Vec2 releasedAt;  // screen point, the apple's centre under the finger
        float restsAt;    // the apple's centre height in the canvas
    };
    const Case cases[] = {
        {"over the floor: where it is let go", kCentre + Vec2{150, -150}, -150.0f},
        {"above the shelf: onto it", kCentre + Vec2{-200, 150}, 10.0f + 20},
        {"below the shelf, nothing under it", kCentre + Vec2{-200, -100}, kOnBottomEdge},
        {"partly off the bottom of the screen", kCentre + Vec2{-200, -295}, kOnBottomEdge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(kRoom);
        Slide(kApple, c.releasedAt, 20);
        EXPECT_NEAR(OnScreen().x, c.releasedAt.x, platform::test::kLayoutTolerance) << "under the finger";
        Settle();
        EXPECT_NEAR(Pos("Apple").y, c.restsAt, kFallStep);
        EXPECT_FALSE(Object("Apple").IsInAction());
    }
}

TEST_F(DragFall, AnObjectGrabbedMidFallStaysUnderTheStillFingerAndFallsAgainWhenLetGo) {
    Slide(kApple, kCentre + Vec2{-200, 200}, 10);
    Frames(8);
    ASSERT_TRUE(Gravity().ShouldFall());
    const Vec2 caught = OnScreen();
    Down(caught);
    Move(caught + Vec2{0, 20});
    Move(caught + Vec2{0, 40});
    const float held = Pos("Apple").y;
    Frames(120);
    EXPECT_EQ(Pos("Apple").y, held);
    EXPECT_TRUE(Object("Apple").IsInAction()) << "still in the hand";
    EXPECT_FALSE(Gravity().ShouldFall());

    Up(caught + Vec2{0, 40});
    EXPECT_TRUE(Gravity().ShouldFall());
    Settle();
    EXPECT_NEAR(Pos("Apple").y, 10.0f + 20, kFallStep) << "on the shelf";
}

// The swipe starts some way from the press; the object makes that way up at once.
TEST_F(DragFall, DragsOfAnySpeedKeepTheObjectUnderTheFingerAndDropItOnTheTarget) {
    for (const int frames : {5, 80}) {
        SCOPED_TRACE(frames);
        Enter(kRoom);
        const Vec2 grip{8, -6};  // where the finger holds the apple, from its centre
        Down(kApple + grip);
        for (int i = 1; i <= frames; ++i) {
            const Vec2 finger = kApple + (kBasket - kApple) * (static_cast<float>(i) / frames);
            Move(finger + grip);
            if (Object("Apple").IsInAction())
                platform::test::ExpectNear(OnScreen(), finger, "under the finger");
        }
        Up(kBasket + grip);
        Frames(2);
        platform::test::ExpectNear(OnScreen(), kBasket, "on the basket");
        EXPECT_THAT(Log(), Contains("heard put_in 1"));
        EXPECT_FALSE(Gravity().ShouldFall()) << "the basket stopped the fall";
    }
}

TEST_F(DragFall, AShortFlickThatMissesTheTargetIsNoDropOnIt) {
    Slide(kApple, kBasket + Vec2{-200, 0}, 5);
    Settle();
    EXPECT_THAT(Log(), Not(Contains("heard put_in 1")));
}

}  // namespace
}  // namespace quorvane::pretend::test
