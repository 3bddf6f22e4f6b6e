/*
 * Checks calendar arithmetic, week numbers and text forms of `DateTime`, and a `Clock` that is set
 * by hand. Fixed dates go in and exact text or values come out, so nothing here depends on today's
 * date.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include "engine/platform/Clock.h"

namespace qv {
namespace {

TEST(DateTime, CountsAcrossMonthsAndLeapDays) {
    const DateTime eve(2024, 2, 28, 23, 59, 59);
    EXPECT_EQ(eve.AddSeconds(1).ToString(), "02/29/2024 00:00:00");
    // Going back 28 days reaches January 31, and 31 more reach December 31.
    EXPECT_EQ(eve.AddDays(-59).ToIsoString(), "2023-12-31T23:59:59");
    EXPECT_EQ(eve.AddMilliseconds(1500) - eve, 1.5);
    EXPECT_EQ(eve.Date(), DateTime(2024, 2, 28));
    EXPECT_EQ(eve.Weekday(), DayOfWeek::WEDNESDAY);
    // Sums that leave the range stop at its first or last second instead of wrapping round.
    EXPECT_EQ(DateTime().AddDays(-1).ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(eve.AddSeconds(1e300).ToString(), "12/31/9999 23:59:59");
}

TEST(DateTime, NumbersWeeksFromNewYearAndEachFirstDayAfterIt) {
    struct Case {
        DateTime day;
        int week;
    };
    // January 1, 2021 is itself a Friday, so week 2 waits until the 8th. In 2026 the first Friday
    // is January 2, which already opens week 2, and the 52nd Friday opens week 53.
    for (const auto& [day, week] : {Case{{2021, 1, 1}, 1},
                                    {{2021, 1, 7}, 1},
                                    {{2021, 1, 8}, 2},
                                    {{2026, 1, 1}, 1},
                                    {{2026, 1, 2}, 2},
                                    {{2026, 12, 31}, 53}}) {
        EXPECT_EQ(day.WeekOfYear(DayOfWeek::FRIDAY), week) << day.ToString();
    }
}

TEST(DateTime, ReadsItsOwnFormsAndNothingElse) {
    const DateTime moment(2020, 9, 15, 10, 20, 30);
    EXPECT_EQ(moment.ToHttpString(), "Tue, 15 Sep 2020 10:20:30 GMT");
    EXPECT_EQ(DateTime::ParseHttp("Tue, 15 Sep 2020 10:20:30 GMT"), moment);
    EXPECT_EQ(DateTime::Parse("09/15/2020 10:20:30"), moment);
    EXPECT_EQ(DateTime::ParseIso("2020-09-15T10:20:30"), moment);

    for (const char* text :
         {"", "02/30/2020 10:20:30", "09/15/2020 24:00:00", "9/15/2020 10:20:30", "09-15-2020 10:20:30"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    // September 15, 2020 was a Tuesday, so a weekday that contradicts its date is refused as well.
    for (const char* text : {"Wed, 15 Sep 2020 10:20:30 GMT", "Tue, 15 Xxx 2020 10:20:30 GMT", "Tue, 15 Sep 2020"}) {
        EXPECT_FALSE(DateTime::ParseHttp(text)) << text;
    }
}

TEST(Clock, OnceSetMovesOnlyWhenTold) {
    Clock clock;
    clock.SetUtcOffset(7 * 3600);
    clock.SetLocalNow({2020, 9, 15, 3});
    clock.Advance(90);
    EXPECT_EQ(clock.LocalNow(), DateTime(2020, 9, 15, 3, 1, 30));
    // Seven hours back from 03:01:30 falls on the day before.
    EXPECT_EQ(clock.UtcNow(), DateTime(2020, 9, 14, 20, 1, 30));
}

}  // namespace
}  // namespace qv
