/*
 * Holds CEasings::GetEasing to a table with one row for each of 25 curves. One test compares every
 * row at four points inside the curve, another checks that each curve runs from 0 to 1, and the
 * last covers values that belong to no curve. The rows also pin the number behind each Easing, so
 * a new curve needs a row here with both its number and its values.
 */
#include <gtest/gtest.h>

#include <array>

#include "src/tween/CEasings.h"

namespace quorvane::tween::test {
namespace {

struct EasingCase {
    Easing easing;
    int storedValue;
    std::array<float, 4> expected;  // at kPoints
};

// expected[i] belongs to kPoints[i]. The points lie on both sides of 0.5 and on it, so the InOut
// curves are checked in each half and where the halves meet.
constexpr std::array<float, 4> kPoints = {0.2f, 0.5f, 0.7f, 0.95f};

// Expected values worked out independently from the curves' formulas, in double precision.
const EasingCase kCases[] = {
    {Easing::Linear, 0, {0.2f, 0.5f, 0.7f, 0.95f}},
    {Easing::InQuad, 1, {0.04f, 0.25f, 0.49f, 0.9025f}},
    {Easing::OutQuad, 2, {0.36f, 0.75f, 0.91f, 0.9975f}},
    {Easing::InOutQuad, 3, {0.08f, 0.5f, 0.82f, 0.995f}},
    {Easing::InCubic, 4, {0.008f, 0.125f, 0.343f, 0.857375f}},
    {Easing::OutCubic, 5, {0.488f, 0.875f, 0.973f, 0.999875f}},
    {Easing::InOutCubic, 6, {0.032f, 0.5f, 0.892f, 0.9995f}},
    {Easing::InQuart, 7, {0.0016f, 0.0625f, 0.2401f, 0.8145062f}},
    {Easing::OutQuart, 8, {0.5904f, 0.9375f, 0.9919f, 0.9999938f}},
    {Easing::InOutQuart, 9, {0.0128f, 0.5f, 0.9352f, 0.99995f}},
    {Easing::InExpo, 10, {0.00390625f, 0.03125f, 0.125f, 0.7071068f}},
    {Easing::OutExpo, 11, {0.75f, 0.96875f, 0.9921875f, 0.9986189f}},
    {Easing::InOutExpo, 12, {0.0078125f, 0.5f, 0.96875f, 0.9990234f}},
    {Easing::InCirc, 13, {0.0202041f, 0.1339746f, 0.2858572f, 0.6877501f}},
    {Easing::OutCirc, 14, {0.6f, 0.8660254f, 0.9539392f, 0.9987492f}},
    {Easing::InOutCirc, 15, {0.04174243f, 0.5f, 0.9f, 0.9974937f}},
    {Easing::InQuint, 16, {0.00032f, 0.03125f, 0.16807f, 0.7737809f}},
    {Easing::OutQuint, 17, {0.67232f, 0.96875f, 0.99757f, 0.9999997f}},
    {Easing::InOutQuint, 18, {0.00512f, 0.5f, 0.96112f, 0.999995f}},
    {Easing::InBounce, 19, {0.06f, 0.234375f, 0.319375f, 0.9810937f}},
    {Easing::OutBounce, 20, {0.3025f, 0.765625f, 0.930625f, 0.9845312f}},
    {Easing::InOutBounce, 21, {0.11375f, 0.5f, 0.955f, 0.9940625f}},
    {Easing::InBack, 22, {-0.04645056f, -0.0876975f, 0.09286774f, 0.7805912f}},
    {Easing::OutBack, 23, {0.7058022f, 1.087697f, 1.0802f, 1.003916f}},
    {Easing::InOutBack, 24, {-0.09255565f, 0.5f, 1.078833f, 1.011177f}},
};

TEST(Easing, EveryCurveAtChosenPoints) {
    for (const EasingCase& c : kCases) {
        // Scene data names a curve by its number, as in "m_easeType": 23 for OutBack, so
        // renumbering the enum would change the curve that stored tweens play.
        EXPECT_EQ(static_cast<int>(c.easing), c.storedValue);
        for (std::size_t i = 0; i < kPoints.size(); ++i) {
            // The tolerance is absolute and leaves room for float rounding. InQuad at 0.7 is 0.7 *
            // 0.7 = 0.49.
            EXPECT_NEAR(CEasings::GetEasing(kPoints[i], c.easing), c.expected[i], 2e-6f)
                << "easing " << c.storedValue << " at t = " << kPoints[i];
        }
    }
}

// The Back curves leave the range from 0 to 1 on the way (OutBack is 1.087697 at 0.5), but they
// too must land on the ends, or a finished tween would stop beside its target.
TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const EasingCase& c : kCases) {
        EXPECT_NEAR(CEasings::GetEasing(0.0f, c.easing), 0.0f, 1e-6f) << "easing " << c.storedValue;
        EXPECT_NEAR(CEasings::GetEasing(1.0f, c.easing), 1.0f, 1e-6f) << "easing " << c.storedValue;
    }
}

// 25 is one past InOutBack and -1 one before Linear. The comparison is exact because the input has
// to come back unchanged.
TEST(Easing, AValueOutsideTheTableIsLinear) {
    EXPECT_EQ(CEasings::GetEasing(0.3f, static_cast<Easing>(25)), 0.3f);
    EXPECT_EQ(CEasings::GetEasing(0.3f, static_cast<Easing>(-1)), 0.3f);
}

}  // namespace
}  // namespace quorvane::tween::test
