/*
 * Checks how window units and touch fractions become screen pixels with y up, and how fingers are
 * given small pointer ids that leave 0 to the mouse.
 */
#include "platform/window/PointerMapping.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WindowPointerMapping, WindowUnitsBecomeDrawablePixelsWithYUp) {
    struct Case {
        const char* what;
        Vec2 window, windowSize, drawable, expected;
    };
    const Case cases[] = {
        {"top-left unit", {0, 0}, {640, 360}, {640, 360}, {0.5f, 359.5f}},
        {"bottom-right unit", {639, 359}, {640, 360}, {640, 360}, {639.5f, 0.5f}},
        {"high-DPI doubles", {10, 20}, {640, 360}, {1280, 720}, {21, 679}},
    };
    // A unit stands for its centre: in the high-DPI case x is (10 + 0.5) * 2 = 21 and y is 720 -
    // (20 + 0.5) * 2 = 679.
    for (const Case& c : cases)
        EXPECT_EQ(WindowToScreen(c.window, c.windowSize, c.drawable), c.expected) << c.what;
    // A touch gets no half unit: x is 0.25 * 1280 = 320 and y is (1 - 0.25) * 720 = 540.
    EXPECT_EQ(TouchToScreen({0.25f, 0.25f}, {1280, 720}), (Vec2{320, 540}));
}

TEST(WindowPointerMapping, EachFingerHoldsTheLowestFreeIdAboveTheMouse) {
    FingerIds ids;
    EXPECT_EQ(ids.Press(0), 1) << "a device's finger 0 is not the mouse";
    EXPECT_EQ(ids.Press(987654321), 2);
    EXPECT_EQ(ids.Press(0), 1) << "pressing again keeps the id";
    ids.Release(0);
    EXPECT_EQ(ids.Find(0), -1);
    EXPECT_EQ(ids.Find(987654321), 2);
    EXPECT_EQ(ids.Press(42), 1) << "a freed id is taken again";
}

}  // namespace
}  // namespace platform
