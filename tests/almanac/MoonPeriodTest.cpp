/*
 * Checks computeMoonPeriod over the dates of March 2024 in Tokyo. The month must give one row per
 * date, each principal phase on the row of its day, rises present and timed as in computeMoonDay
 * for the same date, and a noon age equal to MoonAndSun::stateAt at hour 12. A latitude of 95 must
 * throw AlmanacError.
 */
#include "almanac/MoonPeriod.h"
#include "almanac/PeriodTable.h"
#include "almanac/SunDay.h"

#include <gtest/gtest.h>

namespace horizontab::almanac {
namespace {

// A month's rows: the same days as computeMoonDay alone, each phase on the date of its
// published minute, the noon age as the moment's own state has it.
TEST(MoonPeriod, AMonthsRowsAgreeWithTheDayAndTheMomentAndCarryItsPhases)
{
    const Observer tokyo{139.7414, 35.6581, 0};
    const std::vector<CivilDate> dates = datesOf({2024, 3});
    const MoonPeriod period = computeMoonPeriod(tokyo, dates);
    ASSERT_EQ(period.rows.size(), 31u);

    struct Expected {
        int day;
        PrincipalPhase phase;
        int hour;
        int minute;
    };
    // Each entry is a day of the month and the expected JST hour and minute; row index is day − 1,
    // so the last quarter on day 4 is read from rows[3].
    const Expected expected[] = {{4, PrincipalPhase::LastQuarter, 0, 24}, {10, PrincipalPhase::NewMoon, 18, 0},
        {17, PrincipalPhase::FirstQuarter, 13, 11}, {25, PrincipalPhase::FullMoon, 16, 0}};
    ASSERT_EQ(period.phases.size(), std::size(expected));
    for (const Expected& e : expected) {
        const MoonPeriodRow& row = period.rows[static_cast<std::size_t>(e.day - 1)];
        ASSERT_TRUE(row.phase) << e.day;
        EXPECT_EQ(row.phase->phase, e.phase);
        EXPECT_EQ(row.phase->minute.hour * 60 + row.phase->minute.minute, e.hour * 60 + e.minute) << e.day;
    }
    // Four rows are checked above to hold a phase; a total of 4 here means no other row holds one.
    int withPhase = 0;
    MoonAndSun sky;
    for (const MoonPeriodRow& row : period.rows) {
        withPhase += row.phase ? 1 : 0;
        const MoonDay alone = computeMoonDay(tokyo, row.day.date);
        EXPECT_EQ(row.day.rise.has_value(), alone.rise.has_value());
        if (row.day.rise && alone.rise) {
            EXPECT_NEAR(row.day.rise->hours, alone.rise->hours, 1e-6);
        }
        // Hour 12 of the row's date is the moment the row's noon age stands for.
        EXPECT_NEAR(row.noonAgeDays, sky.stateAt(row.day.date, 12).ageDays, 1e-6);
    }
    EXPECT_EQ(withPhase, 4);
    // Index 19 is the twentieth row, 20 March, since rows start at day 1.
    EXPECT_NEAR(period.rows[19].noonAgeDays, 9.75, 0.05);  // 2024-03-20
    EXPECT_THROW(computeMoonPeriod({139.7414, 95, 0}, dates), AlmanacError);
}

}  // namespace
}  // namespace horizontab::almanac
