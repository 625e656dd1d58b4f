#include "almanac/SolarTerms.h"
#include "almanac/sky/DeltaT.h"
#include "almanac/sky/LeapSeconds.h"
#include "almanac/sky/TimeScales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace horizontab::almanac {
namespace {

constexpr double kSecondsPerDay = 86400;

double julianDateAt(const CivilDate& date, double utcHours)
{
    return 2440587.5 + static_cast<double>(daysSinceUnixEpoch(date)) + utcHours / 24;
}

// IERS Bulletin C: the first and last TAI − UTC, a step on 1 January and one on 1 July, and
// the day before each.
TEST(LeapSeconds, TaiMinusUtcStepsOnTheAnnouncedDays)
{
    const struct {
        CivilDate date;
        std::optional<int> seconds;
    } cases[] = {
        {{1971, 12, 31}, std::nullopt},
        {{1972, 1, 1}, 10},
        {{1972, 6, 30}, 10},
        {{1972, 7, 1}, 11},
        {{1998, 12, 31}, 31},
        {{1999, 1, 1}, 32},
        {{2016, 12, 31}, 36},
        {{2017, 1, 1}, 37},
        {{2026, 12, 13}, 37},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(taiMinusUtcSeconds(julianDateAt(c.date, 12)), c.seconds) << c.date.year << "-" << c.date.month;
    }
}

// Civil time is UTC + 9 h: TT runs ahead of it by 32.184 s + TAI − UTC from 1972 to the last
// observed ΔT, and by ΔT before and after, where UT1 stands in for UTC.
TEST(TimeScales, JstIsUtcPlusNineHoursAndTtFollowsTheLeapSeconds)
{
    const struct {
        CivilDate date;
        double jstHours;
        double ttMinusUtc;  // seconds; NaN: ΔT, with UT1 = UTC
    } cases[] = {
        {{2024, 3, 20}, 9, 69.184},
        {{1999, 1, 1}, 8.99, 63.184},  // the last seconds of 1998 in UTC
        {{1999, 1, 1}, 9.01, 64.184},
        {{1972, 1, 1}, 9.5, 42.184},
        {{1971, 12, 31}, 12, NAN},
        {{2030, 6, 1}, 12, NAN},
    };
    for (const auto& c : cases) {
        const SkyInstant i = instantAtJst(c.date, c.jstHours);
        const double utc = julianDateAt(c.date, c.jstHours - 9);
        const double tt = ((i.ttDay1 - utc) + i.ttDay2) * kSecondsPerDay;
        const double ut1 = ((i.ut1Day1 - utc) + i.ut1Day2) * kSecondsPerDay;
        if (std::isnan(c.ttMinusUtc)) {
            EXPECT_NEAR(ut1, 0, 1e-4) << c.date.year;
            EXPECT_NEAR(tt, deltaTSeconds(c.date.year + (c.date.month - 0.5) / 12), 0.1) << c.date.year;
        } else {
            EXPECT_NEAR(tt, c.ttMinusUtc, 1e-4) << c.date.year;
            EXPECT_NEAR(tt - ut1, deltaTSeconds(c.date.year + (c.date.month - 0.5) / 12), 0.1) << c.date.year;
        }
        // And back to the same JST moment.
        EXPECT_NEAR(jstHoursOf(i, c.date) * 3600, c.jstHours * 3600, 1e-4) << c.date.year;
        EXPECT_EQ(jstDateOf(i), c.date);
    }
}

// The observed ΔT and the leap seconds describe the same Earth: what they leave over for
// UT1 − UTC stays within the ±0.9 s the IERS keeps it to, every month of the leap-second era.
TEST(TimeScales, Ut1MinusUtcStaysWithinASecondWhileItIsKnown)
{
    for (int year = 1972; year < kLastObservedDeltaTYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            EXPECT_LT(std::fabs(ut1MinusUtcSeconds(julianDateAt({year, month, 15}, 0))), 1.0) << year << "-" << month;
        }
    }
    EXPECT_EQ(ut1MinusUtcSeconds(julianDateAt({1960, 1, 1}, 0)), 0);
    EXPECT_EQ(ut1MinusUtcSeconds(julianDateAt({kLastObservedDeltaTYear, 1, 1}, 0)), 0);
}

// Terms that lie within a second of a half minute show the difference: counted on UT1 they
// were printed a minute late (or early).
TEST(TimeScales, TermMinutesAreCountedInCivilTime)
{
    const struct {
        int year;
        int longitude;
        int hour;
        int minute;
    } cases[] = {
        {1988, 285, 12, 3},  // 小寒 12:03:29.7
        {1999, 180, 20, 31},  // 秋分 20:31:29.8
    };
    for (const auto& c : cases) {
        bool found = false;
        for (const SolarTerm& term : solarTermsOfYear(c.year)) {
            if (term.longitude == c.longitude) {
                found = true;
                EXPECT_EQ(term.hour * 60 + term.minute, c.hour * 60 + c.minute) << c.year << " " << c.longitude;
            }
        }
        EXPECT_TRUE(found);
    }
}

}  // namespace
}  // namespace horizontab::almanac
