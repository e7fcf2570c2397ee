/*
 * Exercises a move tween on an object's anchored position through relative steps, loops, pause,
 * stop, restart and completion. The fixture supplies the object, and a test starts a CTweenMove
 * and drives it by hand with UpdateTween, whose result tells whether the tween is still running. A
 * step without a delay still spends one update on ending it, so the expected update counts are
 * higher than the durations alone suggest.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Image.h"
#include "src/tween/CTweenMove.h"
#include "tests/tween/TweenWorld.h"

namespace quorvane::tween::test {
namespace {

using platform::Vec2;

class TweenRuns : public ::testing::Test {
protected:
    // The tweens here use TargetType::Image, and such a target is refused on an object that has no
    // Image.
    TweenRuns() : m_object(m_world.AddObject("Ball")) { m_object.AddComponent<platform::Image>(); }

    float X() const { return m_object.Transform().anchoredPosition.x; }
    void PlaceAt(float x) { m_object.Transform().anchoredPosition = {x, 0}; }

    // Must stay declared before m_object: members are initialised in declaration order, and that
    // reference is bound to an object created by this world.
    TweenWorld m_world;
    platform::SceneObject& m_object;
};

TEST_F(TweenRuns, ByStepsAddToWhereEachStepStarts) {
    PlaceAt(5);
    const MoveData by({10, 0}, 0.5f, Easing::Linear, 0.0f, TweenType::By);
    CTweenMove move(TargetType::Image, m_object, {by, by});
    move.Start();
    while (move.UpdateTween(0.1f)) {
    }
    // The first step runs from 5 to 15 and the second reads 15 as its start, giving 25.
    EXPECT_FLOAT_EQ(X(), 25.0f);
    EXPECT_EQ(move.TweenId(), "Ball");
}

TEST_F(TweenRuns, StartValuesAreReadWhenPlayedNotWhenMade) {
    CTweenMove move(TargetType::Image, m_object, {MoveData({10, 0}, 1.0f)});
    PlaceAt(-10);
    move.Start();
    move.UpdateTween(0.5f);  // ends the delay
    move.UpdateTween(0.5f);
    // Halfway from -10 to 10. Had the start been read at construction, when x was 0, this would be
    // 5.
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(TweenRuns, YoyoPlaysTheStepsBackInReverseOrderEachOneBackwards) {
    CTweenMove move(TargetType::Image, m_object, {MoveData({10, 0}, 1.0f), MoveData({20, 0}, 1.0f)},
                    LoopData(1, Loop::Yoyo));
    move.Start();
    // Each step: the update ending its delay, two halves, and the update that finds it over.
    const std::vector<float> expected = {0, 5, 10, 10, 10, 15, 20, 20, 20, 15, 10, 10, 10, 5, 0, 0};
    // Sixteen updates are two passes of two steps at four updates each; just the last one returns
    // false.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const bool running = move.UpdateTween(0.5f);
        EXPECT_EQ(running, i + 1 < expected.size()) << "update " << i;
        EXPECT_FLOAT_EQ(X(), expected[i]) << "update " << i;
    }
}

TEST_F(TweenRuns, RestartForeverNeverFinishesUntilFastForwarded) {
    CTweenMove move(TargetType::Image, m_object, {MoveData({10, 0}, 0.2f), MoveData({30, 0}, 0.2f)},
                    LoopData(-1));
    move.Start();
    float highest = 0;
    for (int i = 0; i < 600; ++i) {
        ASSERT_TRUE(move.UpdateTween(1.0f / 60));
        highest = std::max(highest, X());
    }
    EXPECT_FLOAT_EQ(highest, 30.0f);
    move.FastForward();
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_FLOAT_EQ(X(), 30.0f);
    EXPECT_FALSE(move.UpdateTween(1.0f / 60));
}

TEST_F(TweenRuns, RestartRepeatsFromTheFirstStepsStart) {
    CTweenMove move(TargetType::Image, m_object, {MoveData({10, 0}, 0.5f)}, LoopData(2));
    move.Start();
    std::vector<float> restarts;
    float previous = 0;
    int updates = 0;
    while (move.UpdateTween(0.25f)) {
        if (X() < previous) restarts.push_back(X());
        previous = X();
        ++updates;
    }
    // The update that ends the delay writes the start value, so each repeat shows up as a drop to
    // 0.
    EXPECT_EQ(restarts, (std::vector<float>{0, 0}));  // three passes
    EXPECT_FLOAT_EQ(X(), 10.0f);
    // A pass goes 0, 5, 10, 10 in four updates; the loop does not count the last of the twelve,
    // which returns false.
    EXPECT_EQ(updates, 3 * 4 - 1);
}

TEST_F(TweenRuns, AFinishedTweenCallsBackOnEveryUpdate) {
    int calls = 0;
    CTweenMove move(TargetType::Image, m_object, {MoveData({10, 0}, 0.0f)});
    move.SetCompleteCallback([&] { ++calls; }).Start();
    EXPECT_TRUE(move.UpdateTween(0.1f));
    EXPECT_FALSE(move.UpdateTween(0.1f));
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_FALSE(move.UpdateTween(0.1f));
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenRuns, StopKeepsValuesAndPauseHoldsThem) {
    CTweenMove move(TargetType::Image, m_object, {MoveData({10, 0}, 1.0f)});
    move.Start();
    move.UpdateTween(0.1f);
    move.UpdateTween(0.5f);
    move.Tween().Pause();
    // A paused tween still reports that it is running, but the 0.3 s passed here is not added to
    // its time.
    EXPECT_TRUE(move.UpdateTween(0.3f));
    EXPECT_FLOAT_EQ(X(), 5.0f);
    move.Tween().Resume();
    move.UpdateTween(0.25f);
    EXPECT_FLOAT_EQ(X(), 7.5f);
    move.Stop();
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_FALSE(move.UpdateTween(0.25f));
    EXPECT_FLOAT_EQ(X(), 7.5f);
}

TEST_F(TweenRuns, PlayingAgainRestartsFromTheElementsValueOfThatMoment) {
    CTweenMove move(TargetType::Image, m_object, {MoveData({10, 0}, 1.0f)});
    move.Start();
    move.UpdateTween(0.1f);
    move.UpdateTween(0.5f);
    move.Start();
    move.UpdateTween(0.1f);
    move.UpdateTween(0.5f);
    // The second Start reads x as 5, so halfway to 10 is 7.5; starting from the first run's 0
    // would give 5.
    EXPECT_FLOAT_EQ(X(), 7.5f);
}

}  // namespace
}  // namespace quorvane::tween::test
