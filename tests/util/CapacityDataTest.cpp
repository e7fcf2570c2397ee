/*
 * Checks a counter kept between zero and its maximum: Add and Remove return false at their limit
 * and leave Cur as it was, and Reset brings back the value given at construction.
 */
#include "src/util/CapacityData.h"

#include <gtest/gtest.h>

namespace quorvane::util {
namespace {

TEST(CapacityData, AddStopsAtMaxRemoveAtZeroAndResetRestoresTheStartingValue) {
    // The maximum is 2 and the start 1, so a single Add fills it.
    CapacityData counter(2, 1);
    EXPECT_TRUE(counter.Add());
    EXPECT_TRUE(counter.IsFull());
    EXPECT_FALSE(counter.Add());
    EXPECT_EQ(counter.Cur, 2);

    counter.Reset();
    EXPECT_EQ(counter.Cur, 1);
    EXPECT_TRUE(counter.Remove());
    EXPECT_FALSE(counter.IsAny());
    EXPECT_FALSE(counter.Remove());
    EXPECT_EQ(counter.Cur, 0);
}

TEST(CapacityData, ACounterOfMaxZeroIsFullAtOnce) {
    CapacityData counter(0);
    EXPECT_TRUE(counter.IsFull());
    EXPECT_FALSE(counter.Add());
}

}  // namespace
}  // namespace quorvane::util
