#include "almanac/SunDay.h"

#include <gtest/gtest.h>

namespace horizontab::almanac {
namespace {

TEST(Calendar, AddDaysCrossesMonthYearAndLeapDay)
{
    const struct {
        CivilDate from;
        int days;
        CivilDate to;
    } cases[] = {
        {{2024, 2, 28}, 1, {2024, 2, 29}},
        {{2023, 2, 28}, 1, {2023, 3, 1}},
        {{1900, 2, 28}, 1, {1900, 3, 1}},
        {{2000, 2, 28}, 1, {2000, 2, 29}},
        {{2024, 12, 31}, 1, {2025, 1, 1}},
        {{2025, 1, 1}, -1, {2024, 12, 31}},
        {{2024, 6, 21}, 366, {2025, 6, 22}},
        {{1, 1, 1}, -1, {0, 12, 31}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(addDays(c.from, c.days), c.to) << c.from.year << "-" << c.from.month << "-" << c.from.day;
    }
}

TEST(Calendar, ValidDatesAreRealDaysOfTheYearsTaken)
{
    EXPECT_TRUE(isValidDate({2024, 2, 29}));
    EXPECT_TRUE(isValidDate({2000, 2, 29}));
    EXPECT_TRUE(isValidDate({1, 1, 1}));
    EXPECT_TRUE(isValidDate({9999, 12, 31}));
    for (const CivilDate bad : {CivilDate{2023, 2, 29}, CivilDate{1900, 2, 29}, CivilDate{2024, 13, 1},
             CivilDate{2024, 4, 31}, CivilDate{2024, 1, 0}, CivilDate{2024, 0, 10}, CivilDate{0, 1, 1},
             CivilDate{10000, 1, 1}}) {
        EXPECT_FALSE(isValidDate(bad)) << bad.year << "-" << bad.month << "-" << bad.day;
    }
}

TEST(Calendar, ClockTimeCutsSecondsAndCarriesWholeDays)
{
    const CivilDate date{2024, 3, 1};
    const struct {
        double hours;
        CivilDate date;
        int hour, minute, second;
    } cases[] = {
        {5.744015, {2024, 3, 1}, 5, 44, 38},
        {6 - 0.5 / 3600, {2024, 3, 1}, 5, 59, 59},  // cut, never rounded up
        {29.361882, {2024, 3, 2}, 5, 21, 42},
        {24, {2024, 3, 2}, 0, 0, 0},
        {-0.190836, {2024, 2, 29}, 23, 48, 32},
        {-24.5, {2024, 2, 28}, 23, 30, 0},
    };
    for (const auto& c : cases) {
        const ClockTime t = toClockTime(date, c.hours);
        EXPECT_EQ(t.date, c.date) << c.hours;
        EXPECT_EQ(t.hour, c.hour) << c.hours;
        EXPECT_EQ(t.minute, c.minute) << c.hours;
        EXPECT_EQ(t.second, c.second) << c.hours;
    }
}

}  // namespace
}  // namespace horizontab::almanac
