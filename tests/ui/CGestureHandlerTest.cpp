/*
 * Feeds finger strokes through the world's input and the router, and checks what a gesture handler
 * tells its listeners. Down, Move and Up each set one pointer event and run one frame, in which
 * the router dispatches first and the update then advances the handler's press time. A
 * GestureRecorder turns most calls into text lines, so a comparison covers their order as well as
 * their content. The swipe tests deal with distances, listeners, a second finger and a deactivated
 * element; the press tests count frames and add up time.
 */
#include "src/ui/CGestureHandler.h"

#include <gtest/gtest.h>

#include "tests/ui/GestureScene.h"

namespace quorvane::ui::test {
namespace {

// The platform begins a drag with the first move beyond 10 px from the press, at that move's
// position; the swipe then needs more than 15 px from there. On release: up, click, drag end.
TEST(CGestureHandlerSwipe, StrokesGiveTapsOrSwipesFromWhereTheDragBegan) {
    // A swipe delta counts from the pointer's previous position, reported or not. In the stroke
    // 412, 430, 420, 435 the move to 420 is 8 px from the drag begin and stays silent, yet the
    // next delta is 435 - 420 = 15. What decides is the distance from the drag begin, 23 px at
    // 435, not the length of the move: the 12 px from 428 to 440 are reported too.
    struct Case {
        const char* name;
        std::vector<Vec2> stroke;
        Log expected;
    };
    const Case cases[] = {
        {"ending within 15 px of the drag begin is a tap",
         {{400, 300}, {412, 300}, {427, 300}},
         {"startpress", "endpress", "tap 427,300"}},
        {"distance counts from the drag begin, not from the press",
         {{400, 300}, {411, 300}, {420, 300}},
         {"startpress", "endpress", "tap 420,300"}},
        {"16 px starts the swipe, the next move beyond swipes, the click before the end is no tap",
         {{400, 300}, {412, 300}, {428, 300}, {440, 300}},
         {"startpress", "start 16,0 @ 428,300", "swiping 12,0 @ 440,300", "endpress", "end 0,0 @ 440,300"}},
        {"moves back within 15 px are not reported",
         {{400, 300}, {412, 300}, {430, 300}, {420, 300}, {435, 300}},
         {"startpress", "start 18,0 @ 430,300", "swiping 15,0 @ 435,300", "endpress", "end 0,0 @ 435,300"}},
        {"downwards",
         {{400, 300}, {400, 289}, {400, 273}, {400, 250}},
         {"startpress", "start 0,-16 @ 400,273", "swiping 0,-23 @ 400,250", "endpress", "end 0,0 @ 400,250"}},
        {"released off the element: the swipe ends, no click",
         {{400, 300}, {412, 300}, {600, 300}},
         {"startpress", "start 188,0 @ 600,300", "endpress", "end 0,0 @ 600,300"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GestureScene scene;
        GestureRecorder recorder;
        recorder.ListenTo(scene.AddHandler(*scene.element));
        scene.Stroke(c.stroke);
        EXPECT_EQ(recorder.log, c.expected);
    }
}

TEST(CGestureHandlerSwipe, WithoutStartSwipeListenersNoSwipeBeginsAndTheClickTaps) {
    GestureScene scene;
    CGestureHandler& handler = scene.AddHandler(*scene.element);
    Log log;
    handler.OnTapListeners.push_back([&](Vec2 pos) { log.push_back("tap " + Text(pos)); });
    handler.OnSwipingListeners.push_back([&](const SwipeEventData&) { log.push_back("swiping"); });
    handler.OnEndSwipeListeners.push_back([&](const SwipeEventData&) { log.push_back("end"); });

    // The move to 450 is 38 px from the drag begin at 412, far enough for a swipe. Without a start
    // listener none begins, so the other swipe listeners stay silent and the click at 480 remains
    // a tap.
    scene.Stroke({{400, 300}, {412, 300}, {450, 300}, {480, 300}});
    EXPECT_EQ(log, (Log{"tap 480,300"}));
}

TEST(CGestureHandlerSwipe, ListenersOfOneKindAreCalledInTheOrderAdded) {
    GestureScene scene;
    CGestureHandler& handler = scene.AddHandler(*scene.element);
    Log log;
    handler.OnStartSwipeListeners.push_back([&](const SwipeEventData&) { log.push_back("first"); });
    handler.OnStartSwipeListeners.push_back([&](const SwipeEventData&) { log.push_back("second"); });

    scene.Stroke({{400, 300}, {412, 300}, {440, 300}});
    EXPECT_EQ(log, (Log{"first", "second"}));
}

TEST(CGestureHandlerSwipe, SubscribingTwiceRegistersOnce) {
    GestureScene scene;
    CGestureHandler& handler = scene.AddHandler(*scene.element);
    // AddHandler has made these three subscriptions already; if a repeated one were added again,
    // lines would appear twice in the log.
    handler.SetTappable();
    handler.SetDraggable();
    handler.SetPressable();
    GestureRecorder recorder;
    recorder.ListenTo(handler);

    scene.Stroke({{400, 300}});
    scene.Stroke({{400, 300}, {412, 300}, {440, 300}});
    EXPECT_EQ(recorder.log, (Log{"startpress", "endpress", "tap 400,300", "startpress",
                                 "start 28,0 @ 440,300", "endpress", "end 0,0 @ 440,300"}));
}

// A second finger on the element neither restarts nor ends what the first one began.
TEST(CGestureHandlerSwipe, ASecondPointerDoesNotDisturbTheFirstPointersGestures) {
    GestureScene scene;
    GestureRecorder recorder;
    recorder.ListenTo(scene.AddHandler(*scene.element));

    scene.Down({400, 300}, 0);
    scene.Move({412, 300}, 0);
    scene.Move({430, 300}, 0);
    // Both fingers are on the element here. The second one moves far enough for a swipe of its
    // own, yet it adds no line, and the first finger's press goes on during these four frames.
    scene.Stroke({{350, 300}, {350, 340}, {350, 380}}, 1);
    scene.Move({450, 300}, 0);
    scene.Up({450, 300}, 0);

    EXPECT_EQ(recorder.log, (Log{"startpress", "start 18,0 @ 430,300", "swiping 20,0 @ 450,300", "endpress",
                                 "end 0,0 @ 450,300"}));
    ASSERT_EQ(recorder.endPressTimes.size(), 1u);
    // Down and two moves are 3 frames, the second finger's stroke is 4 and the last move 1, which
    // makes 8.
    EXPECT_NEAR(recorder.endPressTimes[0], 8 * kFrameTime, 1e-4f);  // the frames up to the first finger's up
}

// The platform sends no release to a deactivated element; the gestures it cut off must not
// linger into the next ones.
TEST(CGestureHandlerSwipe, DeactivatingTheElementMidGestureDropsItsPressAndSwipe) {
    GestureScene scene;
    GestureRecorder recorder;
    recorder.ListenTo(scene.AddHandler(*scene.element));
    scene.Down({400, 300});
    scene.Move({412, 300});
    scene.Move({430, 300});
    ASSERT_EQ(recorder.log, (Log{"startpress", "start 18,0 @ 430,300"}));

    scene.element->SetActive(false);
    // The up is dispatched while the element is inactive, so the handler cannot count on a release
    // to clear its state.
    scene.Up({430, 300});
    scene.element->SetActive(true);
    const int pressingBefore = recorder.pressingCalls;
    scene.Frames(3);
    // A press left over from before would add a pressing call in each of the three frames.
    EXPECT_EQ(recorder.pressingCalls, pressingBefore);

    recorder.log.clear();
    scene.Stroke({{400, 300}, {412, 300}, {428, 300}});
    // A swipe still held as running would swallow this click, so the tap shows that none is.
    scene.Stroke({{400, 300}});
    EXPECT_EQ(recorder.log, (Log{"startpress", "start 16,0 @ 428,300", "endpress", "end 0,0 @ 428,300",
                                 "startpress", "endpress", "tap 400,300"}));
}

TEST(CGestureHandlerPress, PressingIsReportedEveryFrameAndEachPressTotalsItsOwnTime) {
    GestureScene scene;
    GestureRecorder recorder;
    recorder.ListenTo(scene.AddHandler(*scene.element));

    // One second at 60 frames a second: the frame of the down is pressed, the frame of the up is not.
    scene.Down(kElementCentre);
    scene.Frames(59);
    scene.Up(kElementCentre);
    EXPECT_EQ(recorder.pressingCalls, 60);
    // The total is a sum of 60 float frame times, hence a tolerance instead of an exact match.
    EXPECT_NEAR(recorder.pressingTime, 1.0f, 1e-4f);
    ASSERT_EQ(recorder.endPressTimes.size(), 1u);
    EXPECT_NEAR(recorder.endPressTimes[0], 1.0f, 1e-4f);

    scene.Frames(5);
    EXPECT_EQ(recorder.pressingCalls, 60);

    scene.Down(kElementCentre);
    scene.Frames(9);
    scene.Up(kElementCentre);
    ASSERT_EQ(recorder.endPressTimes.size(), 2u);
    // The frame of the down and 9 more make 10; a time carried over from the first press would
    // give 70.
    EXPECT_NEAR(recorder.endPressTimes[1], 10 * kFrameTime, 1e-4f);
}

TEST(CGestureHandlerPress, PressesWithoutEndListenersLeaveNoTimeForALaterListener) {
    GestureScene scene;
    CGestureHandler& handler = scene.AddHandler(*scene.element);
    // This press lasts 30 frames and nobody hears its total. If the time were cleared only on
    // calling an end listener, the next press would report 36 frames instead of 6.
    scene.Down(kElementCentre);
    scene.Frames(29);
    scene.Up(kElementCentre);

    std::vector<float> totals;
    handler.OnEndPressListeners.push_back([&](float total) { totals.push_back(total); });
    scene.Down(kElementCentre);
    scene.Frames(5);
    scene.Up(kElementCentre);
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_NEAR(totals[0], 6 * kFrameTime, 1e-4f);
}

}  // namespace
}  // namespace quorvane::ui::test
