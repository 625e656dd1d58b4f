#include "almanac/sky/DeltaT.h"

#include "CsvFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace horizontab::almanac {
namespace {

// Observed values at the start of a year, and where the models take over.
TEST(DeltaT, FollowsTheObservedRecordAtTheStartOfEachYear)
{
    const struct {
        double year;
        double seconds;
    } cases[] = {{1620, 124.0}, {1800, 13.7}, {1900, -2.72}, {1955.5, 31.21}, {2000, 63.83}, {2020, 69.36}};
    for (const auto& c : cases) {
        EXPECT_NEAR(deltaTSeconds(c.year), c.seconds, 0.006) << c.year;
    }
    // The model pieces behind and ahead of the record: the long-term parabola's order of size.
    EXPECT_NEAR(deltaTSeconds(1000), 1574, 5);
    EXPECT_NEAR(deltaTSeconds(2150), -20 + 32 * 3.3 * 3.3, 0.01);
}

// Past the last observed year ΔT is a forecast, and every time of those years rests on it:
// tools/sky-reference/delta_t.py continues the record on its own (from the last value with
// its slope, meeting the long-term model at 2050) every half year to 2050 and a few years beyond.
TEST(DeltaT, TheForecastAfterTheRecordIsTheReferences)
{
    const testing::CsvFixture fixture("delta-t-forecast.csv");
    ASSERT_GE(fixture.rows().size(), 48u);
    for (const testing::CsvRow& row : fixture.rows()) {
        EXPECT_NEAR(deltaTSeconds(row.number("year")), row.number("delta_t_seconds"), 1e-4) << row.text("year");
    }
}

// Where one piece hands over to the next the value must not jump: a jump would move every
// time across it by that much from one day to the next.
TEST(DeltaT, HasNoJumpWhereThePiecesMeet)
{
    for (const double join : {-500.0, 500.0, 1600.0, 1620.0, 2026.0, 2050.0, 2150.0}) {
        const double step = 1e-6;
        EXPECT_NEAR(deltaTSeconds(join - step), deltaTSeconds(join + step), 1e-3) << join;
    }
    // And it stays continuous, smooth and finite over every year the almanac takes.
    double previous = deltaTSeconds(0);
    for (double y = 0.25; y <= 10001; y += 0.25) {
        const double v = deltaTSeconds(y);
        ASSERT_TRUE(std::isfinite(v));
        ASSERT_LT(std::fabs(v - previous), 25) << y;  // at most ~90 s a year far in the past
        previous = v;
    }
}

TEST(DeltaT, UncertaintyGrowsAwayFromTheRecordAndIsToldBeyondAMinute)
{
    EXPECT_LE(deltaTUncertaintySeconds(2024.5), 0.2);
    EXPECT_LT(deltaTUncertaintySeconds(1900), deltaTUncertaintySeconds(1700));
    EXPECT_LT(deltaTUncertaintySeconds(1700), deltaTUncertaintySeconds(1000));
    EXPECT_LT(deltaTUncertaintySeconds(2050), deltaTUncertaintySeconds(2100));

    EXPECT_FALSE(timesUncertainMinutes(1620).has_value());
    EXPECT_FALSE(timesUncertainMinutes(2025).has_value());
    EXPECT_FALSE(timesUncertainMinutes(2100).has_value());
    ASSERT_TRUE(timesUncertainMinutes(500).has_value());
    EXPECT_EQ(*timesUncertainMinutes(500), 2);  // 0.8 × 13.2² ≈ 139 s
    ASSERT_TRUE(timesUncertainMinutes(9999).has_value());
    EXPECT_GT(*timesUncertainMinutes(9999), 60);
}

}  // namespace
}  // namespace horizontab::almanac
