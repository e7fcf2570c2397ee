/*
 * Checks the order in which a 2D transform applies its parts, and that its inverse restores a
 * point or is refused.
 */
#include "platform/math/Affine.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Affine, TrsAppliesScaleThenRotationThenTranslation) {
    // The order shows in the result: rotating before scaling would give (8, 23) instead of (7,
    // 22).
    const Affine m = Affine::Trs({10, 20}, 90.0f, {2, 3});
    const Vec2 p = m.Apply({1, 1});  // scaled (2,3), rotated (-3,2), moved
    EXPECT_NEAR(p.x, 7.0f, 1e-5f);
    EXPECT_NEAR(p.y, 22.0f, 1e-5f);
}

TEST(Affine, InverseUndoesTheMapAndRefusesAZeroScale) {
    const Affine m = Affine::Trs({-4, 9}, 33.0f, {0.5f, 4});
    Affine inv;
    ASSERT_TRUE(m.Invert(inv));
    const Vec2 back = inv.Apply(m.Apply({3, -7}));
    EXPECT_NEAR(back.x, 3.0f, 1e-4f);
    EXPECT_NEAR(back.y, -7.0f, 1e-4f);
    EXPECT_FALSE(Affine::Scale({0, 1}).Invert(inv));
}

}  // namespace
}  // namespace platform
