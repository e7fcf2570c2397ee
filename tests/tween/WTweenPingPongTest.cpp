/*
 * Checks the timed interpolations and the ping-pong, which runs back and forth between two values.
 * Callbacks are attached after construction and record what is reported while Run or Update is
 * called with fixed amounts of time. For an interpolation, the result of Run tells whether it is
 * lerping, so it is false both during the delay and after the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "src/tween/Interpolations.h"
#include "src/tween/WTweenPingPong.h"

namespace quorvane::tween::test {
namespace {

TEST(PingPongInterpolation, AFloatWaitsItsDelayThenRisesAndDeliversItsEnd) {
    InterpolationFloat value(0.0f, 10.0f, 1.0f, 0.5f);
    int starts = 0;
    int dones = 0;
    std::vector<float> values;
    value.OnStart = [&] { ++starts; };
    value.OnDone = [&] { ++dones; };
    value.OnLerp = [&](float v) { values.push_back(v); };

    EXPECT_FALSE(value.Run(0.25f));
    EXPECT_FALSE(value.Run(0.25f));
    EXPECT_EQ(starts, 0);
    // The first two updates add up to the delay of 0.5 s but do not end it; this third one does,
    // reporting the start and no value yet.
    EXPECT_FALSE(value.Run(0.25f));  // ends the delay
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(values.empty());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(value.Run(0.25f));
    EXPECT_FALSE(value.Run(0.25f));  // the time ran out: the end value, then done
    // The end value comes twice: once when the fourth quarter reaches it, and once when the next
    // update finds the time used up.
    EXPECT_EQ(values, (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f, 10.0f}));
    EXPECT_EQ(value.Percent.Value, 100);
    EXPECT_EQ(dones, 1);
    // A finished interpolation stays finished and does not report its end again.
    EXPECT_FALSE(value.Run(0.25f));
    EXPECT_EQ(dones, 1);
}

TEST(PingPongInterpolation, RepeatRunsTheValueOneTimeMoreForEachRepeat) {
    InterpolationFloat value(Timing(1.0f, 2), 0.0f, 10.0f, true);
    int climbs = 0;
    float last = 0;
    value.OnLerp = [&](float v) {
        // Values only rise within a run, so a fall marks the start of another one.
        if (v < last) ++climbs;
        last = v;
    };
    int updates = 0;
    while (value.Run(0.25f)) ++updates;
    EXPECT_EQ(climbs, 2);  // fell back to the start twice: three runs
    EXPECT_EQ(last, 10.0f);
    EXPECT_LT(updates, 20);
}

TEST(PingPongInterpolation, IntsAreTruncatedTowardZero) {
    InterpolationInt value(Timing(1.0f), 0, 3, true);
    int seen = -1;
    value.OnLerp = [&](int v) { seen = v; };
    value.Run(0.99f);
    // The raw value is 2.97, which rounding would turn into 3.
    EXPECT_EQ(seen, 2);
    InterpolationInt down(Timing(1.0f), 0, -3, true);
    down.OnLerp = [&](int v) { seen = v; };
    down.Run(0.99f);
    // The raw value is -2.97; rounding down instead of cutting off would give -3.
    EXPECT_EQ(seen, -2);
}

TEST(PingPongInterpolation, NoDurationAndNoTimeNeverGiveNotANumber) {
    InterpolationFloat value(Timing(0.0f, Easing::InOutCirc), 0.0f, 10.0f, true);
    float seen = -1;
    value.OnLerp = [&](float v) { seen = v; };
    // Progress would be 0 divided by 0 here; the value must land on its end instead.
    value.Run(0.0f);
    EXPECT_FALSE(std::isnan(value.Time.Value));
    EXPECT_EQ(seen, 10.0f);
}

TEST(PingPongInterpolation, VectorsAndColoursGoComponentByComponent) {
    InterpolationVec2 position({0, 10}, {10, 0}, 1.0f);
    platform::Vec2 p;
    position.OnLerp = [&](platform::Vec2 v) { p = v; };
    position.Run(0.5f);
    // One component rises from 0 to 10 while the other falls from 10 to 0, so a mix-up of ends
    // would show away from the middle only.
    EXPECT_EQ(p, platform::Vec2(5, 5));
    InterpolationColor tint(Timing(1.0f), platform::Color(0, 0, 0, 0), platform::Color(1, 0.5f, 0, 1), true);
    platform::Color c;
    tint.OnLerp = [&](platform::Color v) { c = v; };
    tint.Run(0.5f);
    EXPECT_EQ(c, platform::Color(0.5f, 0.25f, 0, 0.5f));
}

TEST(PingPong, TwoPassesGoUpOnceAndDownOnceAndEndOnTheStart) {
    WTweenPingPong pulse(1.0f, 1.2f, 0.25f, 2);
    std::vector<float> values;
    int switches = 0;
    int dones = 0;
    pulse.Current = [&](float v) { values.push_back(v); };
    pulse.OnSwitch = [&] { ++switches; };
    pulse.OnDone = [&] { ++dones; };
    // Two passes of 0.25 s are over long before these 2 s, so the later updates show that the end
    // is reported once.
    for (int i = 0; i < 20; ++i) pulse.Update(0.1f);
    // The count of 2 is in passes, not round trips, so there is one turn between them.
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(dones, 1);
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.back(), 1.0f);
    EXPECT_FLOAT_EQ(*std::max_element(values.begin(), values.end()), 1.2f);
    for (float v : values) {
        EXPECT_GE(v, 1.0f);
        EXPECT_LE(v, 1.2f + 1e-6f);
    }
}

TEST(PingPong, ForeverKeepsSwitchingAndADelayHoldsTheFirstPass) {
    PingPongOptions options;
    options.From = 0.0f;
    options.To = 1.0f;
    options.Duration = 0.5f;
    options.Delay = 1.0f;
    WTweenPingPong pulse(options);
    int reports = 0;
    int switches = 0;
    pulse.Current = [&](float) { ++reports; };
    pulse.OnSwitch = [&] { ++switches; };
    pulse.OnDone = [] { ADD_FAILURE() << "a ping-pong without a count never ends"; };
    // Ten updates of 0.1 s cover the delay of 1 s, and nothing may have been reported by then.
    for (int i = 0; i < 10; ++i) pulse.Update(0.1f);
    EXPECT_EQ(reports, 0);
    for (int i = 0; i < 100; ++i) pulse.Update(0.1f);
    // 10 s hold 20 passes of 0.5 s; the lower bound leaves room for updates spent on turning
    // round.
    EXPECT_GE(switches, 15);
}

}  // namespace
}  // namespace quorvane::tween::test
