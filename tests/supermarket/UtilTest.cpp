/*
 * Pins down the text form of totals and the bounds of random positions.
 */
#include "src/supermarket/Util.h"

#include <gtest/gtest.h>

namespace tumblewick::supermarket {
namespace {

TEST(Util, GetDisplayTotalPadsCutsAndPointsTheDigits) {
    struct Case {
        const char* total;
        int max;
        const char* shown;
    };
    // "150" at 6 is padded to 000150 and pointed before the last two digits; "1234" at 3 keeps its
    // first three. Below three digits no point appears.
    const Case cases[] = {{"123", 3, "$1.23"}, {"5", 3, "$0.05"},   {"150", 6, "$0001.50"},
                          {"", 6, "$0000.00"}, {"45", 2, "$45"},    {"7", 1, "$7"},
                          {"99", 0, "$"},      {"1234", 3, "$1.23"}};
    for (const Case& c : cases)
        EXPECT_EQ(Util::GetDisplayTotal(c.total, c.max), c.shown) << c.total << ", " << c.max;
}

TEST(Util, GetRandomPosScattersFlatWithinTheArea) {
    // Positions are random, so many draws are checked.
    for (int i = 0; i < 200; ++i) {
        const platform::Vec2 p = Util::GetRandomPos({30, 50});
        EXPECT_LE(std::abs(p.x), 30.0f);
        EXPECT_LE(std::abs(p.y), 10.0f);
    }
}

}  // namespace
}  // namespace tumblewick::supermarket
