/*
 * Checks the random helpers by drawing many values and looking at range ends, empty ranges, spread
 * and the shape of identifiers. The range and disc tests construct their generator from a fixed
 * number; the last two need separate generators or calls to give different results.
 */
#include "platform/services/Random.h"

#include <algorithm>
#include <climits>
#include <set>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RandomNext, StaysInHalfOpenRangeAndAnswersTheMinimumWhenEmpty) {
    Random random(7);
    struct Case {
        int min, max;
    };
    // The rows 5..5 and 5..4 hold no value, and both must answer 5.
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
        // Widened before subtracting, because INT_MAX - INT_MIN is 4294967295 and overflows int.
        const long long width = static_cast<long long>(c.max) - c.min;
        // Only narrow ranges can be expected to show all their values: with six of them, 2000 even
        // draws practically never miss one.
        if (width > 0 && width <= 6) {
            EXPECT_EQ(static_cast<long long>(seen.size()), width) << "every value drawn";
        }
    }
}

TEST(RandomNextInclusive, ReachesBothEndsEvenAtTheLimitsOfInt) {
    Random random(5);
    struct Case {
        int min, max;
        std::set<int> expected;  // every value of a narrow range; empty for a wide one
    };
    // With INT_MAX as an included end, turning the range into a half-open one by adding 1 would
    // overflow. The reversed range 4..2 answers its minimum.
    const Case cases[] = {{1, 3, {1, 2, 3}},
                          {0, 0, {0}},
                          {4, 2, {4}},
                          {INT_MAX - 1, INT_MAX, {INT_MAX - 1, INT_MAX}},
                          {INT_MIN, INT_MIN + 1, {INT_MIN, INT_MIN + 1}},
                          {INT_MIN, INT_MAX, {}}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) seen.insert(random.NextInclusive(c.min, c.max));
        if (!c.expected.empty()) {
            EXPECT_EQ(seen, c.expected) << c.min << ".." << c.max;
        }
        // Leaves out the reversed range, whose answer 4 lies above its maximum 2.
        if (c.max >= c.min) {
            // A set is sorted, so its first and last elements are the smallest and largest draws.
            EXPECT_GE(*seen.begin(), c.min);
            EXPECT_LE(*seen.rbegin(), c.max);
        }
    }
}

TEST(RandomNextFloat, StaysBelowTheMaximumEvenForTinyRanges) {
    Random random(11);
    // The next float after 1, so 1 is the only value allowed in this range. Scaling a fraction and
    // adding the minimum can round up to the excluded end.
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
        // A negative x adds 1 and a negative y adds 2, giving each quadrant its own index. An even
        // spread puts about 1000 of the 4000 points in each, so 800 leaves ample room for chance.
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
    // Sixteen draws out of 2^30 values each make an accidental match practically impossible.
    EXPECT_NE(drawsA, drawsB);
}

// xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx in lower-case hex.
bool IsVersionFourShape(const std::string& guid) {
    if (guid.size() != 36) return false;
    for (size_t i = 0; i < guid.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = guid[i];
        // Fails both for a dash missing from its place and for one standing anywhere else.
        if (dash != (c == '-')) return false;
        if (!dash && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    // Index 14 holds the version digit. Index 19 holds the variant, whose top two bits are 10,
    // which leaves 8, 9, a and b.
    return guid[14] == '4' && (guid[19] == '8' || guid[19] == '9' || guid[19] == 'a' || guid[19] == 'b');
}

TEST(NewGuid, IsAFreshVersionFourIdentifier) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string guid = NewGuid();
        EXPECT_TRUE(IsVersionFourShape(guid)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
}  // namespace platform
