#pragma once

#include <gtest/gtest.h>

#include "platform/math/Vector.h"

namespace platform::test {

// Layout positions are sums of floats: equal within a thousandth of a unit.
inline constexpr float kLayoutTolerance = 1e-3f;

inline void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kLayoutTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kLayoutTolerance) << what;
}

}  // namespace platform::test
