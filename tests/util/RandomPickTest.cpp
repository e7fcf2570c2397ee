/*
 * Checks two ways of drawing integers from a range that includes min and excludes max: one without
 * repeats and with excluded values, the other with repeats. Both return an empty list when the
 * range holds nothing.
 */
#include "src/util/RandomPick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using quorvane::util::GetRandomValue;
using quorvane::util::GetUniqueRandomValue;

TEST(GetUniqueRandomValue, DrawsDistinctValuesInRangeSkippingExceptionsAndCapsAtTheCandidates) {
    struct Case {
        int min, max, count;
        std::vector<int> exceptions;
        size_t expected;
    };
    // The expected size is the smaller of count and the candidates left. From 0 to 2 without 1
    // just 0 remains, so asking for 5 gives 1 value. An exception outside the range, such as 100,
    // costs nothing, and a reversed range or a negative count gives none.
    const Case cases[] = {
        {0, 10, 4, {}, 4}, {0, 10, 10, {}, 10}, {0, 10, 3, {2, 5, 7}, 3},   {0, 3, 5, {}, 3},
        {0, 2, 5, {1}, 1}, {5, 8, 2, {100}, 2}, {0, 4, 4, {0, 1, 2, 3}, 0}, {3, 3, 1, {}, 0},
        {4, 2, 1, {}, 0},  {0, 5, -1, {}, 0},
    };
    platform::Random random(7);
    for (const Case& c : cases) {
        for (int round = 0; round < 20; ++round) {
            const std::vector<int> values = GetUniqueRandomValue(c.min, c.max, c.count, c.exceptions, random);
            ASSERT_EQ(values.size(), c.expected) << c.min << ".." << c.max << " count " << c.count;
            // A set drops duplicates, so it is smaller than the list if a value was repeated.
            EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), values.size()) << "repeats";
            for (int v : values) {
                EXPECT_GE(v, c.min);
                EXPECT_LT(v, c.max);
                EXPECT_EQ(std::count(c.exceptions.begin(), c.exceptions.end(), v), 0) << v;
            }
        }
    }
}

TEST(GetUniqueRandomValue, EveryCandidateComesUpOverManyDraws) {
    platform::Random random(11);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        for (int v : GetUniqueRandomValue(0, 6, 1, {3}, random)) seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 4, 5}));
}

TEST(GetRandomValue, DrawsWithRepeatsInsideTheRange) {
    platform::Random random(3);
    // With 50 draws from just 1 and 2, repeats can't be avoided, and the count is not capped as it
    // is for unique draws.
    const std::vector<int> values = GetRandomValue(1, 3, 50, random);
    ASSERT_EQ(values.size(), 50u);
    EXPECT_TRUE(std::all_of(values.begin(), values.end(), [](int v) { return v == 1 || v == 2; }));
    EXPECT_EQ(std::count(values.begin(), values.end(), 1) + std::count(values.begin(), values.end(), 2), 50);
    EXPECT_TRUE(GetRandomValue(2, 2, 5, random).empty());
}

}  // namespace
