/*
 * Checks the date text and the replaceable source behind the free time functions. While a
 * ScopedClockOverride lives, those functions answer from the clock it was given. Each clock is
 * declared before its override and so outlives it.
 */
#include "platform/services/Clock.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FormatGeneralDateTime, MonthDayYearTwelveHourClock) {
    struct Case {
        LocalDateTime time;
        const char* text;
    };
    // Hours 0 and 12 both print as 12, with AM and PM; 16 prints as 4 PM. Minutes and seconds are
    // padded to two digits, the year to four.
    for (const Case& c : {Case{{2026, 3, 7, 16, 5, 9}, "3/7/2026 4:05:09 PM"},
                          Case{{2026, 12, 31, 0, 0, 0}, "12/31/2026 12:00:00 AM"},
                          Case{{2025, 1, 1, 12, 30, 0}, "1/1/2025 12:30:00 PM"},
                          Case{{2024, 11, 10, 11, 59, 59}, "11/10/2024 11:59:59 AM"},
                          Case{{2024, 2, 29, 23, 0, 1}, "2/29/2024 11:00:01 PM"},
                          Case{{999, 6, 5, 1, 2, 3}, "6/5/0999 1:02:03 AM"}}) {
        EXPECT_EQ(FormatGeneralDateTime(c.time), c.text);
    }
}

TEST(Clock, AnInjectedSourceAnswersUntilItsScopeEnds) {
    const double realBefore = RealtimeSinceStartup();
    {
        FixedClock fixed;
        fixed.secondsSinceStartup = 12.5;
        fixed.local = {2026, 3, 7, 16, 5, 9};
        fixed.unixSeconds = 1772899509;
        const ScopedClockOverride use(fixed);

        EXPECT_EQ(RealtimeSinceStartup(), 12.5);
        EXPECT_EQ(FormatGeneralDateTime(LocalNow()), "3/7/2026 4:05:09 PM");
        EXPECT_EQ(UnixSeconds(), 1772899509);
        // Changed after the override was made: it must refer to this object, not to a copy.
        fixed.secondsSinceStartup = 13.0;
        EXPECT_EQ(RealtimeSinceStartup(), 13.0);
    }
    EXPECT_GE(RealtimeSinceStartup(), realBefore);
    EXPECT_GT(UnixSeconds(), 1700000000);  // the system clock is back
}

TEST(Clock, StepClockMovesOnlyByItsStepsAndKeepsTheDate) {
    StepClock steps;
    const ScopedClockOverride use(steps);
    EXPECT_EQ(RealtimeSinceStartup(), 0.0);
    for (int i = 0; i < 60; ++i) steps.Advance(1.0 / 60.0);
    // Sixty additions of 1/60 gather rounding error, so an exact comparison would be too strict.
    EXPECT_NEAR(RealtimeSinceStartup(), 1.0, 1e-9);
    EXPECT_GT(UnixSeconds(), 1700000000);
}

}  // namespace
}  // namespace platform
