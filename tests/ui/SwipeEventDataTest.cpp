#include "src/ui/SwipeEventData.h"

#include <gtest/gtest.h>

namespace quorvane::ui {
namespace {

TEST(SwipeEventData, AxisAndDirectionFollowTheLargerComponentWithDownPositive) {
    struct Case {
        platform::Vec2 delta;
        SwipeAxis axis;
        int direction;
    };
    const Case cases[] = {
        {{3, -5}, SwipeAxis::Vertical, +1},    // y points up, so moving down is negative y
        {{-2, 9}, SwipeAxis::Vertical, -1},    // up
        {{5, 3}, SwipeAxis::Horizontal, +1},   // right
        {{-5, 3}, SwipeAxis::Horizontal, -1},  // left
        {{4, 4}, SwipeAxis::Vertical, -1},     // a tie counts as vertical
        {{-4, -4}, SwipeAxis::Vertical, +1},  {{0, 0}, SwipeAxis::Vertical, 0},
    };
    for (const Case& c : cases) {
        const SwipeEventData data(c.delta, {100, 200});
        SCOPED_TRACE(testing::Message() << "delta " << c.delta.x << "," << c.delta.y);
        EXPECT_EQ(data.Axis(), c.axis);
        EXPECT_EQ(data.Direction(), c.direction);
    }
}

}  // namespace
}  // namespace quorvane::ui
