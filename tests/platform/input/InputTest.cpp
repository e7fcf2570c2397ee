/*
 * Checks how key and pointer events queued between frames become the state that a frame sees.
 * Queued calls take effect at the next BeginFrame, which also ends one-frame facts such as a key
 * having gone down or a touch having ended. The tests therefore alternate between queuing events
 * and stepping a frame before they read anything.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(InputKeys, WentDownHoldsForTheFrameOfThePressOnly) {
    Input input;
    input.KeyDown("S");  // backends may name keys in any case
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown("s"));
    EXPECT_TRUE(input.GetKey("s"));
    EXPECT_FALSE(input.GetKeyDown("escape"));

    input.KeyDown("s");  // a repeat while held
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown("s"));
    EXPECT_TRUE(input.GetKey("s"));

    input.KeyUp("s");
    input.BeginFrame();
    EXPECT_FALSE(input.GetKey("s"));

    input.KeyDown("s");
    input.KeyUp("s");
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown("s")) << "a press and release between two frames still went down";
    EXPECT_FALSE(input.GetKey("s"));
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown("s"));
}

// Expects the single touch to be finger 7, the id its caller presses with. A failed ASSERT leaves
// only this helper, not the calling test.
void ExpectOnlyTouch(const Input& input, TouchPhase phase, Vec2 position, Vec2 delta) {
    ASSERT_EQ(input.TouchCount(), 1);
    const Touch t = input.GetTouch(0);
    EXPECT_EQ(t.id, 7);
    EXPECT_EQ(t.phase, phase);
    EXPECT_EQ(t.position, position);
    EXPECT_EQ(t.deltaPosition, delta);
}

TEST(InputTouches, PhasesFollowTheFingerAndAnEndedTouchLastsOneFrame) {
    Input input;
    input.PointerDown(7, {10, 10});
    input.BeginFrame();
    ExpectOnlyTouch(input, TouchPhase::Began, {10, 10}, {0, 0});
    EXPECT_TRUE(input.AnyPointerDown());

    input.BeginFrame();
    ExpectOnlyTouch(input, TouchPhase::Stationary, {10, 10}, {0, 0});

    input.PointerMove(7, {15, 12});
    // Two moves in one frame merge into one Moved touch. Its delta runs from the last frame's
    // position to the newest one, (20, 10) - (10, 10) = (10, 0), and the stop at (15, 12) leaves
    // no trace.
    input.PointerMove(7, {20, 10});
    input.BeginFrame();
    ExpectOnlyTouch(input, TouchPhase::Moved, {20, 10}, {10, 0});
    EXPECT_EQ(input.PointerPosition(), Vec2(20, 10));

    input.PointerUp(7, {25, 10});
    input.BeginFrame();
    ExpectOnlyTouch(input, TouchPhase::Ended, {25, 10}, {5, 0});
    EXPECT_FALSE(input.AnyPointerDown());

    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    // The last position outlives the touch, so it can still be read when no finger is down.
    EXPECT_EQ(input.PointerPosition(), Vec2(25, 10));
}

TEST(InputTouches, TapsQueuedBetweenTwoFramesKeepEveryPhase) {
    Input input;
    // A double tap that arrived all at once, and a second finger that went down meanwhile.
    input.PointerDown(7, {10, 10});
    input.PointerUp(7, {10, 10});
    input.PointerDown(8, {50, 50});
    input.PointerDown(7, {12, 10});
    input.PointerUp(7, {12, 10});

    // A finger shows one phase a frame, so finger 7's four events take four frames. Finger 8 is
    // not held up behind them: its press arrives in frame 0 together with the first, hence two
    // events there and one in each later frame.
    const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                   TouchPhase::Ended};
    for (int frame = 0; frame < 4; ++frame) {
        input.BeginFrame();
        ASSERT_EQ(input.TouchCount(), 2) << "frame " << frame;
        // Finger 7 leaves the list after its first Ended frame and rejoins behind finger 8, so the
        // indices swap from frame 2 on. Code that follows a finger has to go by id, not by index.
        EXPECT_EQ(input.GetTouch(0).id, frame < 2 ? 7 : 8) << "frame " << frame;
        const Touch tapping = input.GetTouch(frame < 2 ? 0 : 1);
        EXPECT_EQ(tapping.phase, expected[frame]) << "frame " << frame;
        ASSERT_EQ(input.PointerEventsThisFrame().size(), frame == 0 ? 2u : 1u) << "frame " << frame;
    }
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).id, 8);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
}

TEST(InputTouches, MovesAndUpsOfAPointerThatIsNotDownAreIgnored) {
    Input input;
    input.PointerMove(3, {1, 1});
    input.PointerUp(3, {1, 1});
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_TRUE(input.PointerEventsThisFrame().empty());
}

}  // namespace
}  // namespace platform
