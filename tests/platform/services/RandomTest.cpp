#include "platform/services/Random.h"

#include <algorithm>
#include <climits>
#include <regex>
#include <set>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RandomNext, StaysInHalfOpenRangeAndAnswersTheMinimumWhenEmpty) {
    Random random(7);
    struct Case {
        int min, max;
    };
    for (const Case& c :
         {Case{0, 1}, Case{0, 2}, Case{-3, 3}, Case{5, 5}, Case{5, 4}, Case{INT_MIN, INT_MAX}}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Next(c.min, c.max);
            seen.insert(value);
            if (c.max > c.min) {
                ASSERT_GE(value, c.min) << c.min << ".." << c.max;
                ASSERT_LT(value, c.max) << c.min << ".." << c.max;
            } else {
                ASSERT_EQ(value, c.min) << c.min << ".." << c.max;
            }
        }
        const long long width = static_cast<long long>(c.max) - c.min;
        if (width > 0 && width <= 6) {
            EXPECT_EQ(static_cast<long long>(seen.size()), width) << "every value drawn";
        }
    }
}

TEST(RandomNextFloat, StaysBelowTheMaximumEvenForTinyRanges) {
    Random random(11);
    const float tiny = std::nextafter(1.0f, 2.0f);
    struct Case {
        float min, max;
    };
    for (const Case& c : {Case{0.0f, 1.0f}, Case{-2.5f, 0.5f}, Case{1.0f, tiny}, Case{3.0f, 3.0f}}) {
        for (int i = 0; i < 2000; ++i) {
            const float value = random.NextFloat(c.min, c.max);
            ASSERT_GE(value, c.min);
            if (c.max > c.min) {
                ASSERT_LT(value, c.max) << c.min << ".." << c.max;
            }
        }
    }
}

TEST(RandomInsideUnitCircle, FillsTheDiscAndNothingOutside) {
    Random random(3);
    int quadrants[4] = {};
    for (int i = 0; i < 4000; ++i) {
        const Vec2 p = random.InsideUnitCircle();
        ASSERT_LT(p.Length(), 1.0f);
        ++quadrants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0)];
    }
    for (const int count : quadrants) EXPECT_GT(count, 800);
}

TEST(Random, FreshGeneratorsDrawDifferentSequences) {
    Random a;
    Random b;
    std::vector<int> drawsA, drawsB;
    for (int i = 0; i < 16; ++i) {
        drawsA.push_back(a.Next(0, 1 << 30));
        drawsB.push_back(b.Next(0, 1 << 30));
    }
    EXPECT_NE(drawsA, drawsB);
}

TEST(NewGuid, IsAFreshVersionFourIdentifier) {
    const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string guid = NewGuid();
        EXPECT_TRUE(std::regex_match(guid, shape)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
}  // namespace platform
