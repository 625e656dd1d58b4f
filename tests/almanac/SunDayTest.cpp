#include "almanac/PlaceDay.h"
#include "almanac/SunDay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace horizontab::almanac {
namespace {

const Observer kTokyo{139.74, 35.66, 0};
const Observer kFar72North{139.74, 72, 0};

struct DayCase {
    const char* name;
    Observer observer;
    CivilDate date;
    PolarState polar;
    bool sunrise;  // expected to exist
    bool sunset;
    bool northOfZenith;
    double sunriseAzimuthNear;  // degrees, within 1; 0 when there is no sunrise
};

// An ordinary day, the equinox, both solstices, a short night just before the midnight sun
// at 72 N, polar day and night, the southern hemisphere and a culmination north of the zenith.
const DayCase kDays[] = {
    {"ordinary_tokyo", kTokyo, {2024, 5, 15}, PolarState::None, true, true, false, 65.9},
    {"equinox_tokyo", kTokyo, {2024, 3, 20}, PolarState::None, true, true, false, 89.5},
    {"june_solstice_tokyo", kTokyo, {2024, 6, 21}, PolarState::None, true, true, false, 60.0},
    {"december_solstice_tokyo", kTokyo, {2024, 12, 21}, PolarState::None, true, true, false, 118.2},
    {"short_night_before_the_midnight_sun", kFar72North, {2024, 5, 7}, PolarState::None, true, true, false, 11.3},
    {"midnight_sun", kFar72North, {2024, 6, 21}, PolarState::MidnightSun, false, false, false, 0},
    {"polar_night", kFar72North, {2024, 12, 21}, PolarState::PolarNight, false, false, false, 0},
    {"sydney_winter", {151.2093, -33.8688, 0}, {2024, 6, 21}, PolarState::None, true, true, true, 62.0},
    {"singapore_north_of_zenith", {103.8198, 1.3521, 0}, {2024, 6, 21}, PolarState::None, true, true, true, 66.5},
    {"south_pole_midwinter", {0, -90, 0}, {2024, 6, 21}, PolarState::PolarNight, false, false, true, 0},
};

class SunDayTable : public ::testing::TestWithParam<DayCase> {};

TEST_P(SunDayTable, EventsAndPolarStateOfTheDay)
{
    const DayCase& c = GetParam();
    const SunDay day = computeSunDay(c.observer, c.date);

    EXPECT_EQ(day.polar, c.polar);
    ASSERT_EQ(day.sunrise.has_value(), c.sunrise);
    ASSERT_EQ(day.sunset.has_value(), c.sunset);
    EXPECT_NEAR(day.dayEnd - day.dayStart, 24, 1e-9);
    if (std::fabs(c.observer.latitude) == 90) {
        EXPECT_FALSE(day.transit.has_value());
        EXPECT_EQ(day.noTransit, NoTransit::AtPole);
    } else {
        ASSERT_TRUE(day.transit.has_value());
        EXPECT_EQ(day.transit->northOfZenith, c.northOfZenith);
        EXPECT_NEAR(day.transit->hours, (day.dayStart + day.dayEnd) / 2, 1e-6);
    }
    if (c.sunrise) {
        EXPECT_NEAR(day.sunrise->azimuth, c.sunriseAzimuthNear, 1);
    }
    if (c.sunrise && c.sunset) {
        ASSERT_TRUE(day.dayLengthHours.has_value());
        EXPECT_DOUBLE_EQ(*day.dayLengthHours, day.sunset->hours - day.sunrise->hours);
        // Away from the polar circles the day's change of declination hardly breaks the
        // symmetry about the meridian (near them the sun grazes the horizon, and it does).
        if (std::fabs(c.observer.latitude) < 60) {
            EXPECT_NEAR((day.sunrise->hours + day.sunset->hours) / 2, day.transit->hours, 0.05);
            EXPECT_NEAR(day.sunset->azimuth, 360 - day.sunrise->azimuth, 0.5);
        }
    } else {
        EXPECT_FALSE(day.dayLengthHours.has_value());
    }
    EXPECT_EQ(day.nextChange.has_value(), c.polar != PolarState::None);
}

INSTANTIATE_TEST_SUITE_P(Days, SunDayTable, ::testing::ValuesIn(kDays),
    [](const ::testing::TestParamInfo<DayCase>& info) { return std::string(info.param.name); });

TEST(SunDay, TransitAltitudeIsNinetyLessTheZenithDistanceOfTheDeclination)
{
    for (const Observer& o : {kTokyo, Observer{151.2093, -33.8688, 0}, Observer{103.8198, 1.3521, 0}}) {
        const SunDay day = computeSunDay(o, {2024, 6, 21});
        const SkyPlace p = SunSky(o, {2024, 6, 21}).at(day.transit->hours);
        EXPECT_NEAR(p.hourAngle, 0, 1e-6);
        EXPECT_NEAR(day.transit->altitude, 90 - std::fabs(o.latitude - p.declination), 1e-6);
    }
}

// At a pole every hour angle lies on one meridian: no moment is the transit. A step away from
// it there is one again.
TEST(SunDay, AtAPoleThereIsNoTransitAndTheDaySaysWhy)
{
    for (const double latitude : {90.0, -90.0}) {
        const SunDay day = computeSunDay({12.5, latitude, 0}, {2024, 6, 21});
        EXPECT_FALSE(day.transit.has_value());
        EXPECT_EQ(day.noTransit, NoTransit::AtPole);
        EXPECT_EQ(day.polar, latitude > 0 ? PolarState::MidnightSun : PolarState::PolarNight);
    }
    const SunDay nearPole = computeSunDay({12.5, 89.999, 0}, {2024, 6, 21});
    ASSERT_TRUE(nearPole.transit.has_value());
    EXPECT_EQ(nearPole.noTransit, NoTransit::None);
}

// The next change of a polar day is the first later day whose own computation has the
// event, and the day before it has none.
TEST(SunDay, NextChangeIsTheFirstDayWithASunsetOrSunriseAgain)
{
    const struct {
        Observer observer;
        CivilDate date;
        bool wantsSunset;
    } cases[] = {
        {kFar72North, {2024, 6, 21}, true},
        {kFar72North, {2024, 12, 21}, false},
        {{18.9553, 69.6492, 0}, {2024, 6, 1}, true},
        {{166.67, -77.85, 0}, {2024, 12, 1}, true},  // the Antarctic summer
        {{0, 90, 0}, {2024, 4, 1}, true},             // the pole: one sunset a year
        {{-90, 90, 9000}, {2024, 11, 1}, false},      // and one sunrise, at any hour of the day
    };
    for (const auto& c : cases) {
        const SunDay day = computeSunDay(c.observer, c.date);
        ASSERT_TRUE(day.nextChange.has_value()) << c.observer.latitude;
        const SunDay changed = computeSunDay(c.observer, *day.nextChange);
        const SunDay before = computeSunDay(c.observer, addDays(*day.nextChange, -1));
        EXPECT_TRUE(c.wantsSunset ? changed.sunset.has_value() : changed.sunrise.has_value());
        EXPECT_FALSE(c.wantsSunset ? before.sunset.has_value() : before.sunrise.has_value());
        EXPECT_NE(before.polar, PolarState::None);
    }
}

TEST(SunDay, CrossingsSayWhyTheyHaveNoTime)
{
    const SunDay london = computeSunDay({-0.1276, 51.5072, 0}, {2024, 6, 21});
    EXPECT_EQ(london.crossings[0].risingReason, NoCrossing::AlwaysAbove);  // no astronomical night
    EXPECT_EQ(london.crossings[0].settingReason, NoCrossing::AlwaysAbove);
    EXPECT_TRUE(london.crossings[1].rising.has_value());

    const SunDay night = computeSunDay(kFar72North, {2024, 12, 21});
    EXPECT_EQ(night.crossings[5].risingReason, NoCrossing::AlwaysBelow);
    EXPECT_EQ(night.crossings[4].settingReason, NoCrossing::AlwaysBelow);
    EXPECT_TRUE(night.crossings[0].rising.has_value());

    // At 60 N in late April the sun reaches -18 degrees once, just after the day has begun,
    // and sinks below it again only after the day's end.
    const SunDay spring = computeSunDay({139.74, 60, 0}, {2024, 4, 21});
    EXPECT_TRUE(spring.crossings[0].rising.has_value());
    EXPECT_EQ(spring.crossings[0].settingReason, NoCrossing::NotWithinThisDay);

    for (const Crossing& c : computeSunDay(kTokyo, {2024, 3, 20}).crossings) {
        ASSERT_TRUE(c.rising && c.setting) << c.altitude;
        EXPECT_EQ(c.risingReason, NoCrossing::None);
    }
}

TEST(SunDay, ASunriseBeforeTheDateStartsIsWrittenWithItsOwnDate)
{
    // At 66 N on 12 June the sun rises again a few minutes before midnight JST.
    const SunDay day = computeSunDay({139.74, 66, 0}, {2024, 6, 12});
    ASSERT_TRUE(day.sunrise.has_value());
    EXPECT_LT(day.sunrise->hours, 0);
    EXPECT_GE(day.sunrise->hours, day.dayStart);
    EXPECT_EQ(toClockTime(day.date, day.sunrise->hours).date, (CivilDate{2024, 6, 11}));
    EXPECT_FALSE(day.sunset.has_value());
    EXPECT_EQ(day.polar, PolarState::None);
}

// Every time lies within a millisecond of where the sun's own altitude crosses its level:
// just before, the sun is on one side of it, just after on the other.
TEST(SunDay, TimesBracketTheSunsCrossingWithinAMillisecond)
{
    const double half = 0.0005 / 3600;
    const struct {
        Observer observer;
        CivilDate date;
    } cases[] = {{{138.7274, 35.3606, 3776}, {2024, 1, 1}}, {kFar72North, {2024, 5, 7}}, {{-70.1, -54.8, 1200}, {2031, 9, 3}}};
    for (const auto& c : cases) {
        const SunDay day = computeSunDay(c.observer, c.date);
        const SunSky sky(c.observer, c.date);
        const AltitudeLevel horizon = riseSetLevel(c.observer.elevationM);
        const auto expectCrossing = [&](std::optional<double> t, const AltitudeLevel& level, bool rising) {
            ASSERT_TRUE(t.has_value());
            const SkyPlace before = sky.at(*t - half);
            const SkyPlace after = sky.at(*t + half);
            EXPECT_EQ(before.altitude < level(before), rising);
            EXPECT_EQ(after.altitude > level(after), rising);
        };
        ASSERT_TRUE(day.sunrise && day.sunset);
        expectCrossing(day.sunrise->hours, horizon, true);
        expectCrossing(day.sunset->hours, horizon, false);
        for (const Crossing& crossing : day.crossings) {
            const AltitudeLevel level = [a = crossing.altitude](const SkyPlace&) { return a; };
            if (crossing.rising) {
                expectCrossing(crossing.rising, level, true);
            }
            if (crossing.setting) {
                expectCrossing(crossing.setting, level, false);
            }
        }
    }
}

TEST(SunDay, ElevationLowersTheRiseSetAltitudeByTheDipOfTheHorizon)
{
    const Observer sea{138.7274, 35.3606, 0};
    const Observer summit{138.7274, 35.3606, 3776};
    const SunDay low = computeSunDay(sea, {2024, 1, 1});
    const SunDay high = computeSunDay(summit, {2024, 1, 1});
    const double dip = 1.76 / 60 * std::sqrt(3776.0);  // 1.80 degrees
    EXPECT_NEAR(low.riseSetAltitude - high.riseSetAltitude, dip, 1e-12);
    // The sun rises about nine minutes earlier and sets as much later on the summit.
    EXPECT_NEAR((low.sunrise->hours - high.sunrise->hours) * 60, 9, 2);
    EXPECT_NEAR((high.sunset->hours - low.sunset->hours) * 60, 9, 2);
    // The twilight altitudes belong to the sun, not to the horizon: only the parallax of a
    // place 3776 m higher moves them, by a thousandth of a second.
    EXPECT_NEAR(*low.crossings[0].rising, *high.crossings[0].rising, 0.001 / 3600);
}

TEST(SunDay, InputsOutOfRangeGiveTheirCodeAndRangeInsteadOfValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    using Code = AlmanacError::Code;
    const struct {
        Observer observer;
        CivilDate date;
        AlmanacError error;
    } cases[] = {
        {{139.74, 35.66, 9000.5}, {2024, 1, 1}, {Code::ElevationOutOfRange, 0, 9000}},
        {{139.74, 35.66, -1}, {2024, 1, 1}, {Code::ElevationOutOfRange, 0, 9000}},
        {{139.74, 35.66, nan}, {2024, 1, 1}, {Code::ElevationOutOfRange, 0, 9000}},
        {{139.74, 90.5, 0}, {2024, 1, 1}, {Code::LatitudeOutOfRange, -90, 90}},
        {{139.74, nan, 0}, {2024, 1, 1}, {Code::LatitudeOutOfRange, -90, 90}},
        {{inf, 35.66, 0}, {2024, 1, 1}, {Code::LongitudeOutOfRange, -180, 180}},
        {{139.74, 35.66, 0}, {2023, 2, 29}, {Code::InvalidDate, 1, 9999}},
        {{139.74, 35.66, 0}, {10000, 1, 1}, {Code::InvalidDate, 1, 9999}},
    };
    for (const auto& c : cases) {
        for (const bool track : {false, true}) {
            try {
                if (track) {
                    SunTrack(c.observer, c.date);
                } else {
                    computeSunDay(c.observer, c.date);
                }
                ADD_FAILURE() << "no error for case " << (&c - cases);
            } catch (const AlmanacError& e) {
                EXPECT_EQ(e.code, c.error.code) << (&c - cases);
                EXPECT_EQ(e.first, c.error.first) << (&c - cases);
                EXPECT_EQ(e.last, c.error.last) << (&c - cases);
            }
        }
    }
    // 9000 m itself and the poles are inside the range.
    EXPECT_NO_THROW(computeSunDay({139.74, 35.66, 9000}, {2024, 1, 1}));
    EXPECT_NO_THROW(computeSunDay({-180, -90, 0}, {1, 1, 1}));
    EXPECT_NO_THROW(computeSunDay({180, 90, 0}, {9999, 12, 31}));
}

TEST(SunTrack, FollowsTheSameSunAsTheDay)
{
    const SunDay day = computeSunDay(kTokyo, {2024, 3, 20});
    SunTrack track(kTokyo, {2024, 3, 20});
    const SunPoint noon = track.at(day.transit->hours);
    EXPECT_NEAR(noon.altitude, day.transit->altitude, 1e-6);
    EXPECT_NEAR(noon.azimuth, 180, 1e-4);
    const SunPoint rise = track.at(day.sunrise->hours);
    EXPECT_NEAR(rise.azimuth, day.sunrise->azimuth, 1e-3);
    EXPECT_NEAR(rise.altitude, day.riseSetAltitude, 0.001);
}

}  // namespace
}  // namespace horizontab::almanac
