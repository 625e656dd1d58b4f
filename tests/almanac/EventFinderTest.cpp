#include "almanac/Angles.h"
#include "almanac/sky/EventFinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace horizontab::almanac {
namespace {

// A body on a made-up course whose events are known exactly: its hour angle turns 15 degrees
// an hour through 0 at 12 h, its altitude peaks at `peak` then, `swing` degrees above its
// lowest, and its distance grows through the day.
SkyTrack madeUpBody(double peak, double swing)
{
    return [=](double t) {
        SkyPlace p;
        p.hourAngle = wrapTo180(15 * (t - 12));
        p.altitude = peak - swing / 2 * (1 - std::cos(2 * std::numbers::pi * (t - 12) / 24));
        p.distanceAu = 1 + t / 100;
        return p;
    };
}

double crossingOfCosine(double peak, double swing, double level)
{
    // peak - swing/2 (1 - cos x) = level
    return 24 / (2 * std::numbers::pi) * std::acos(1 - 2 * (peak - level) / swing);
}

TEST(EventFinder, FindsEveryCrossingOfALevelInOrderAndTheSpanAboveAndBelow)
{
    const SkySamples samples(madeUpBody(20, 60), 0, 24, 1.0 / 6);
    const LevelScan scan = findCrossings(samples, [](const SkyPlace&) { return 0.0; });
    ASSERT_EQ(scan.crossings.size(), 2u);
    const double half = crossingOfCosine(20, 60, 0);
    EXPECT_TRUE(scan.crossings[0].rising);
    EXPECT_NEAR(scan.crossings[0].hours, 12 - half, 1e-7);
    EXPECT_FALSE(scan.crossings[1].rising);
    EXPECT_NEAR(scan.crossings[1].hours, 12 + half, 1e-7);
    EXPECT_NEAR(scan.highestAbove, 20, 1e-9);
    EXPECT_NEAR(scan.lowestAbove, -40, 1e-9);

    // Always above and always below: no crossing, and how far from the level it stays.
    const LevelScan below = findCrossings(samples, [](const SkyPlace&) { return 30.0; });
    EXPECT_TRUE(below.crossings.empty());
    EXPECT_LT(below.highestAbove, 0);
    EXPECT_TRUE(findCrossings(samples, [](const SkyPlace&) { return -45.0; }).crossings.empty());
}

// A level that follows the body's place, as the limb follows the distance.
TEST(EventFinder, ALevelMayFollowTheBodysPlace)
{
    const SkySamples samples(madeUpBody(20, 60), 0, 24, 1.0 / 6);
    const LevelScan scan = findCrossings(samples, [](const SkyPlace& p) { return -p.distanceAu; });
    ASSERT_EQ(scan.crossings.size(), 2u);
    for (const LevelCrossing& c : scan.crossings) {
        EXPECT_NEAR(madeUpBody(20, 60)(c.hours).altitude, -(1 + c.hours / 100), 1e-6);
    }
}

// A level the body only just reaches at its culmination lies between two samples; a sample
// at the culmination itself shows it.
TEST(EventFinder, ACulminationAddedAsASampleCatchesAGrazingLevel)
{
    const double peak = 0.001;
    SkySamples samples(madeUpBody(peak, 60), 0.5, 24.5, 1);
    EXPECT_TRUE(findCrossings(samples, [](const SkyPlace&) { return 0.0; }).crossings.empty());

    const std::vector<double> transits = hourAngleCrossings(samples, 0);
    ASSERT_EQ(transits.size(), 1u);
    EXPECT_NEAR(transits[0], 12, 1e-7);
    samples.add(transits[0]);
    const LevelScan scan = findCrossings(samples, [](const SkyPlace&) { return 0.0; });
    ASSERT_EQ(scan.crossings.size(), 2u);
    EXPECT_NEAR(scan.crossings[0].hours, 12 - crossingOfCosine(peak, 60, 0), 1e-6);
}

TEST(EventFinder, FindsThePassagesOfAnHourAngleNotItsFold)
{
    const SkySamples samples(madeUpBody(20, 60), -1, 25, 1.0 / 6);
    const std::vector<double> lower = hourAngleCrossings(samples, 180);
    ASSERT_EQ(lower.size(), 2u);
    EXPECT_NEAR(lower[0], 0, 1e-7);
    EXPECT_NEAR(lower[1], 24, 1e-7);
    const std::vector<double> upper = hourAngleCrossings(samples, 0);
    ASSERT_EQ(upper.size(), 1u);
    EXPECT_NEAR(upper[0], 12, 1e-7);
}

}  // namespace
}  // namespace horizontab::almanac
