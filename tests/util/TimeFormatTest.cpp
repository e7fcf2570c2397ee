/*
 * Checks that seconds are padded to two digits, minutes are not, and whole hours are dropped: 3725
 * seconds is 62 minutes and 5 seconds, shown as 2:05.
 */
#include "src/util/TimeFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(SecToString, MinutesWithinTheHourAndTwoDigitSeconds) {
    struct Case {
        int sec;
        const char* text;
    };
    for (const Case& c : {Case{0, "0:00"}, Case{5, "0:05"}, Case{65, "1:05"}, Case{3599, "59:59"},
                          Case{3600, "0:00"}, Case{3725, "2:05"}}) {
        EXPECT_EQ(quorvane::util::SecToString(c.sec), c.text) << c.sec;
    }
}

}  // namespace
