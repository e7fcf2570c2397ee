/*
 * Checks the frame-driven timing classes with hand-picked time steps, so no real clock is
 * involved. Plain timers are read through their return values and getters, the observable one
 * through callbacks gathered by a small recorder, and the glide through a table of steps. Elapsed
 * time carries over from one update to the next, so the order of calls within a test matters.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "src/core/CLerp.h"
#include "src/core/ObservableTimer.h"
#include "src/core/Timer.h"

namespace quorvane::core {
namespace {

TEST(Timer, RunsWhileElapsedIsWithinTheMaximum) {
    Timer timer(1.0f);
    EXPECT_TRUE(timer.UpdateTimer(0.4f));
    EXPECT_TRUE(timer.UpdateTimer(0.4f));
    // 0.8 was still within 1.0; 1.2 is not. Neither getter clamps: the share becomes 1.2 and the
    // remaining time -0.2.
    EXPECT_FALSE(timer.UpdateTimer(0.4f));
    EXPECT_FLOAT_EQ(timer.GetPercentage(), 1.2f);
    EXPECT_FLOAT_EQ(timer.GetDeltaTime(), -0.2f);
    timer.Reset();
    EXPECT_EQ(timer.GetCurrentTime(), 0.0f);

    // The 2.0 halves the running time: 0.5 just reaches the limit and 0.01 more passes it.
    Timer doubled(TimerData(1.0f, 2.0f));
    EXPECT_TRUE(doubled.UpdateTimer(0.5f));
    EXPECT_FALSE(doubled.UpdateTimer(0.01f));

    Timer empty(0);
    EXPECT_EQ(empty.GetPercentage(), 1.0f);
    EXPECT_FALSE(empty.UpdateTimer(0.01f));
}

TEST(Timer, AddTimeGivesTimeBackWithinZeroAndTheMaximum) {
    struct Case {
        float elapsed, given, after;
    };
    // Elapsed minus given, then clamped: 0.3 - 0.5 stops at 0, and 0.8 + 0.5 stops at the maximum
    // of 1.0.
    for (const Case& c : {Case{0.3f, 0.5f, 0.0f}, Case{0.8f, 0.3f, 0.5f}, Case{0.8f, -0.5f, 1.0f}}) {
        Timer timer(1.0f);
        timer.UpdateTimer(c.elapsed);
        timer.AddTime(c.given);
        EXPECT_FLOAT_EQ(timer.GetCurrentTime(), c.after) << c.elapsed << " - " << c.given;
    }
}

struct TimerEvents {
    std::vector<float> progress;
    int done = 0;
    int resets = 0;

    // The callbacks point at this recorder, so it must stay alive and in place while the timer is
    // updated.
    void Watch(ObservableTimer& timer) {
        timer.Progress = [this](float p) { progress.push_back(p); };
        timer.OnDone = [this] { ++done; };
        timer.OnReset = [this] { ++resets; };
    }
};

TEST(ObservableTimer, ReportsProgressThenOneAndDoneOnce) {
    ObservableTimer timer(2.0f);
    TimerEvents events;
    events.Watch(timer);

    std::vector<bool> running;
    for (int i = 0; i < 6; ++i) running.push_back(timer.UpdateTimer(0.5f));

    // The fourth step lands exactly on 2.0 and still runs; the fifth passes it, reports a clamped
    // 1 and ends; the sixth reports nothing.
    EXPECT_EQ(running, (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(events.progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
    EXPECT_EQ(events.done, 1);
}

TEST(ObservableTimer, RestartedFromItsDoneCallbackItStartsAgainFromZero) {
    ObservableTimer timer(1.0f);
    TimerEvents events;
    events.Watch(timer);
    timer.OnDone = [&] {
        ++events.done;
        if (events.done == 1) timer.Reset(2.0f);
    };

    EXPECT_FALSE(timer.UpdateTimer(1.5f));
    events.progress.clear();
    // 0.5 of the new 2.0 gives 0.25, so the 0.5 overshoot of the first run is not carried over.
    EXPECT_TRUE(timer.UpdateTimer(0.5f));
    EXPECT_EQ(events.progress, std::vector<float>{0.25f});
    EXPECT_EQ(events.resets, 1);
}

TEST(ObservableTimer, ADurationOfZeroReportsOneNeverNaN) {
    ObservableTimer timer(0.0f);
    TimerEvents events;
    events.Watch(timer);

    EXPECT_TRUE(timer.UpdateTimer(0.0f));
    EXPECT_FALSE(timer.UpdateTimer(0.1f));
    EXPECT_EQ(events.progress, (std::vector<float>{1.0f, 1.0f}));
    EXPECT_EQ(events.done, 1);
}

struct LerpStep {
    float dt;
    bool lerping;
    platform::Vec2 at;
};

void ExpectGlide(CLerp& lerp, const std::vector<LerpStep>& steps) {
    for (size_t i = 0; i < steps.size(); ++i) {
        // A start value no step expects, so a call that leaves cur unwritten is noticed.
        platform::Vec2 cur{-1.0f, -1.0f};
        EXPECT_EQ(lerp.IsLerping(steps[i].dt, cur), steps[i].lerping) << "step " << i;
        EXPECT_FALSE(std::isnan(cur.x) || std::isnan(cur.y)) << "step " << i;
        EXPECT_FLOAT_EQ(cur.x, steps[i].at.x) << "step " << i;
        EXPECT_FLOAT_EQ(cur.y, steps[i].at.y) << "step " << i;
    }
}

TEST(CLerp, GlidesToTheEndReportsItOnceThenStops) {
    CLerp lerp({0, 0}, {10, 0}, 1.0f);
    // The overshoot to 1.1 is still reported as lerping, held at the end; the call after it
    // returns false and writes zero.
    ExpectGlide(lerp, {{0.5f, true, {5, 0}}, {0.6f, true, {10, 0}}, {0.1f, false, {0, 0}}});
    lerp.Replay();
    ExpectGlide(lerp, {{0.25f, true, {2.5f, 0}}});
}

TEST(CLerp, ADurationOfZeroGoesStraightToTheEnd) {
    CLerp lerp({2, 4}, {10, 8}, 0.0f);
    ExpectGlide(lerp, {{0.0f, true, {10, 8}}, {0.1f, true, {10, 8}}, {0.1f, false, {0, 0}}});
}

}  // namespace
}  // namespace quorvane::core
