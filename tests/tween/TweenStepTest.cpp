/*
 * Checks a single tween step apart from any scene object, along with the ranges its times are
 * drawn from. A TweenLerpData is fed time through Update and its first value is read after the
 * call. The first update that reaches the end of the delay moves nothing, which is why several
 * tests make one extra update before measuring.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "src/tween/TweenLerpData.h"

namespace quorvane::tween::test {
namespace {

struct Tick {
    float dt;
    float value;
    bool running;
};

// Feeds the ticks in order to one step, so each expectation depends on the time given by the ticks
// before it.
void Play(TweenLerpData& step, const std::vector<Tick>& ticks) {
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_EQ(step.Update(ticks[i].dt), ticks[i].running) << "update " << i;
        EXPECT_FLOAT_EQ(step.Values()[0], ticks[i].value) << "update " << i;
    }
}

TEST(TweenSteps, TheDelayHoldsTheStartAndTheUpdateEndingItDoesNotMove) {
    TweenLerpData step(0.0f, 10.0f, 1.0f, 0.5f);
    Play(step, {{0.25f, 0, true},  // waiting
                {0.5f, 0, true},   // the delay ends; its extra time is dropped
                {0.5f, 5, true},
                {0.5f, 10, true},  // exactly at the end: still running
                {0.25f, 10, false}});
}

TEST(TweenSteps, AStepOfNoDurationEndsAtItsFirstLerpUpdateEvenWithoutTime) {
    TweenLerpData step(2.0f, 7.0f, 0.0f);
    EXPECT_TRUE(step.Update(1.0f / 60));  // the delay of 0 ends
    EXPECT_FALSE(step.Update(0.0f));
    // Update has only reported the end; the exact end value is checked after Done.
    step.Done();
    EXPECT_EQ(step.Values()[0], 7.0f);
}

TEST(TweenSteps, UpdatesOfNoTimeNeverGiveNotANumber) {
    // With no duration, progress would be 0 divided by 0; with 0.5 s, updates of no time must
    // leave a valid progress too. The circular curve takes square roots, so a bad progress would
    // surface as NaN.
    for (float duration : {0.0f, 0.5f}) {
        TweenLerpData step(0.0f, 1.0f, TweenData(Easing::InOutCirc, TimeData(duration)));
        step.Update(0.1f);
        for (int i = 0; i < 3; ++i) {
            step.Update(0.0f);
            EXPECT_FALSE(std::isnan(step.Values()[0])) << "duration " << duration;
        }
    }
}

TEST(TweenSteps, BackCurvesAreCutOffAtTheEnds) {
    struct Case {
        Easing easing;
        float at;
        float low;
        float high;
    };
    // InBack dips below 0 until t = s/(s + 1), about 0.63; OutBack passes 1 from t = 1/(s + 1), about 0.37.
    const Case cases[] = {{Easing::InBack, 0.3f, 0, 0},       {Easing::InBack, 0.6f, 0, 0},
                          {Easing::InBack, 0.68f, 1, 99},     {Easing::OutBack, 0.3f, 1, 99.9f},
                          {Easing::OutBack, 0.39f, 100, 100}, {Easing::OutBack, 0.9f, 100, 100}};
    for (const Case& c : cases) {
        TweenLerpData step(0.0f, 100.0f, TweenData(c.easing, TimeData(1.0f)));
        step.Update(0.01f);  // ends the delay
        // The duration is 1 s, so the time passed here equals the progress t. InBack at 0.3 would
        // be below 0 and OutBack at 0.9 above 100 without the cut.
        step.Update(c.at);
        EXPECT_GE(step.Values()[0], c.low) << "easing " << static_cast<int>(c.easing) << " at " << c.at;
        EXPECT_LE(step.Values()[0], c.high) << "easing " << static_cast<int>(c.easing) << " at " << c.at;
    }
}

TEST(TweenSteps, RangesAreClampedOnceIntoZeroToAThousandSeconds) {
    struct Case {
        RangeData range;
        float min;
        float max;
    };
    // A reversed range takes its minimum for both ends, so 3 to 1 becomes 3 to 3, and a single
    // number fills both ends.
    const Case cases[] = {{{-5.0f, -1.0f}, 0, 0},
                          {{2000.0f, 3000.0f}, 1000, 1000},
                          {{3.0f, 1.0f}, 3, 3},
                          {{-1.0f, 4.0f}, 0, 4},
                          {{0.5f}, 0.5f, 0.5f}};
    for (Case c : cases) {
        // Drawn before the bounds are compared, since the checks expect the clamped ends and the
        // flag as they stand after a draw.
        const float value = c.range.GetValue();
        EXPECT_EQ(c.range.m_min, c.min);
        EXPECT_EQ(c.range.m_max, c.max);
        EXPECT_GE(value, c.min);
        EXPECT_LE(value, c.max);
        EXPECT_TRUE(c.range.m_hasClamped);
    }
}

TEST(TweenSteps, AnOpenRangeDrawsFromMinimumUpToMaximum) {
    RangeData range(1.0f, 2.0f);
    bool varied = false;
    const float first = range.GetValue();
    for (int i = 0; i < 200; ++i) {
        const float v = range.GetValue();
        EXPECT_GE(v, 1.0f);
        EXPECT_LT(v, 2.0f);
        // One draw that differs from the first is enough; it shows the range is not stuck on a
        // single value.
        varied = varied || v != first;
    }
    EXPECT_TRUE(varied);
}

}  // namespace
}  // namespace quorvane::tween::test
