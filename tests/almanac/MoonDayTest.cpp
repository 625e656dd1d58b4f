// The moon's day against an independent ephemeris with the same definitions
// (tools/almanac-reference/moon-days.mjs writes tests/fixtures/moon-days.csv).

#include "almanac/MoonDay.h"
#include "almanac/MoonPhases.h"
#include "almanac/SunDay.h"
#include "almanac/sky/MoonPlace.h"
#include "CsvFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>

namespace horizontab::almanac {
namespace {

using testing::CsvFixture;
using testing::CsvRow;

constexpr double kSecondsPerHour = 3600;
// Where the altitude changes more slowly than this, a few arcseconds of the moon's place move
// the time by more than seconds: the time is then held to a minute.
constexpr double kSharpRateDegreesPerMinute = 0.01;

struct ReferenceDay {
    std::string name;
    Observer observer;
    CivilDate date;
    std::map<std::string, const CsvRow*> events;  // rise, set, transit
};

std::map<int, ReferenceDay> readDays(const CsvFixture& fixture)
{
    std::map<int, ReferenceDay> days;
    for (const CsvRow& row : fixture.rows()) {
        ReferenceDay& day = days[row.integer("case")];
        day.name = row.text("name");
        day.observer = {row.number("longitude"), row.number("latitude"), row.number("elevation")};
        day.date = {row.integer("year"), row.integer("month"), row.integer("day")};
        day.events[row.text("event")] = &row;
    }
    return days;
}

std::string absenceText(MoonAbsence absence)
{
    switch (absence) {
    case MoonAbsence::NextDay: return "next_day";
    case MoonAbsence::AlwaysUp: return "always_up";
    case MoonAbsence::AlwaysDown: return "always_down";
    case MoonAbsence::None: break;
    }
    return "none";
}

struct Worst {
    double seconds = 0;
    double azimuth = 0;
};

// One event against its row: the same presence, the time, and the azimuth or altitude.
void expectHorizonEvent(const std::string& where, const CsvRow& row, const std::optional<MoonHorizonEvent>& event,
    MoonAbsence absence, Worst& worst)
{
    if (row.empty("hours")) {
        EXPECT_FALSE(event) << where;
        EXPECT_EQ(absenceText(absence), row.text("value")) << where;
        return;
    }
    ASSERT_TRUE(event) << where;
    const double seconds = std::fabs(event->hours - row.number("hours")) * kSecondsPerHour;
    if (row.number("rate") >= kSharpRateDegreesPerMinute) {
        EXPECT_LE(seconds, 5) << where;
        EXPECT_NEAR(event->azimuth, row.number("value"), 0.01) << where;
        worst.seconds = std::max(worst.seconds, seconds);
        worst.azimuth = std::max(worst.azimuth, std::fabs(event->azimuth - row.number("value")));
    } else {
        EXPECT_LE(seconds, 60) << where;
    }
}

TEST(MoonDay, AgreesWithAnIndependentEphemerisOnEveryCase)
{
    const CsvFixture fixture("moon-days.csv");
    const std::map<int, ReferenceDay> days = readDays(fixture);
    ASSERT_GT(days.size(), 100u);
    Worst worst;
    double worstTransit = 0;
    for (const auto& [id, ref] : days) {
        const std::string where = "case " + std::to_string(id) + " " + ref.name;
        const MoonDay day = computeMoonDay(ref.observer, ref.date);
        expectHorizonEvent(where + " rise", *ref.events.at("rise"), day.rise, day.riseAbsence, worst);
        expectHorizonEvent(where + " set", *ref.events.at("set"), day.set, day.setAbsence, worst);

        const CsvRow& transit = *ref.events.at("transit");
        if (transit.empty("hours")) {
            EXPECT_FALSE(day.transit) << where;
            continue;
        }
        ASSERT_TRUE(day.transit) << where;
        const double seconds = std::fabs(day.transit->hours - transit.number("hours")) * kSecondsPerHour;
        EXPECT_LE(seconds, 5) << where << " transit";
        EXPECT_NEAR(day.transit->altitude, transit.number("value"), 0.01) << where << " transit";
        worstTransit = std::max(worstTransit, seconds);
    }
    std::printf("[ reference ] moon rise/set: worst %.2f s, azimuth %.4f deg; transit: worst %.2f s\n", worst.seconds, worst.azimuth,
        worstTransit);
}

// The named days of the fixture, each what it is named for.
TEST(MoonDay, TheNamedDaysShowWhatTheyAreNamedFor)
{
    const CsvFixture fixture("moon-days.csv");
    std::map<std::string, MoonDay> named;
    for (const auto& [id, ref] : readDays(fixture)) {
        if (ref.name.rfind("random", 0) != 0) {
            named.emplace(ref.name, computeMoonDay(ref.observer, ref.date));
        }
    }
    ASSERT_EQ(named.size(), 9u);
    const MoonDay& ordinary = named.at("ordinary");
    EXPECT_TRUE(ordinary.rise && ordinary.set && ordinary.transit);
    EXPECT_GT(ordinary.rise->azimuth, 0);
    EXPECT_LT(ordinary.rise->azimuth, 180);  // rises in the east, sets in the west
    EXPECT_GT(ordinary.set->azimuth, 180);

    EXPECT_FALSE(named.at("no-moonrise").rise);
    EXPECT_EQ(named.at("no-moonrise").riseAbsence, MoonAbsence::NextDay);
    EXPECT_TRUE(named.at("no-moonrise").set);
    EXPECT_FALSE(named.at("no-moonset").set);
    EXPECT_EQ(named.at("no-moonset").setAbsence, MoonAbsence::NextDay);

    EXPECT_EQ(named.at("always-up").riseAbsence, MoonAbsence::AlwaysUp);
    EXPECT_EQ(named.at("always-up").setAbsence, MoonAbsence::AlwaysUp);
    EXPECT_EQ(named.at("always-down").riseAbsence, MoonAbsence::AlwaysDown);
    EXPECT_EQ(named.at("always-down").setAbsence, MoonAbsence::AlwaysDown);
    EXPECT_TRUE(named.at("always-down").transit);  // below the horizon at its highest
    EXPECT_LT(named.at("always-down").transit->altitude, 0);

    // Seconds before midnight, published as the next date's 0:00.
    EXPECT_FALSE(named.at("set-rounded-away").set);
    EXPECT_EQ(named.at("set-rounded-away").setAbsence, MoonAbsence::NextDay);
    ASSERT_TRUE(named.at("set-rounded-in").set);
    EXPECT_LT(named.at("set-rounded-in").set->hours, 0);
}

// A time the almanac rounds to 0:00 of the next date is that date's, as the published minute
// says; one seconds after midnight stays on its date. Found by a search over 2020 to 2030; the
// reference fixture holds a moonset of the kind (set-rounded-away and set-rounded-in).
TEST(MoonDay, ATimeRoundedToMidnightBelongsToTheDateItNames)
{
    const Observer tokyo{139.74, 35.66, 0};
    const struct {
        CivilDate date;  // the JST date the event happens on
        bool rise;
        double hours;
    } cases[] = {
        {{2030, 9, 21}, true, 23.9965},    // 23:59:47
        {{2022, 4, 8}, false, 0.0025},     // 00:00:09
    };
    for (const auto& c : cases) {
        const std::string where = std::to_string(c.date.year) + "-" + std::to_string(c.date.month) + "-" + std::to_string(c.date.day);
        const auto eventOf = [&c](const MoonDay& day) { return c.rise ? day.rise : day.set; };
        const MoonDay on = computeMoonDay(tokyo, c.date);
        const CivilDate next = addDays(c.date, 1);
        const MoonDay after = computeMoonDay(tokyo, next);
        const bool roundsOver = c.hours > 12;
        const MoonDay& holder = roundsOver ? after : on;
        ASSERT_TRUE(eventOf(holder)) << where;
        EXPECT_NEAR(eventOf(holder)->hours, roundsOver ? c.hours - 24 : c.hours, 1e-3) << where;
        const JstMinute minute = jstMinuteOf(holder.date, eventOf(holder)->hours);
        EXPECT_EQ(minute.date, holder.date) << where;
        EXPECT_EQ(minute.hour * 60 + minute.minute, 0) << where;
        if (roundsOver) {
            EXPECT_FALSE(eventOf(on)) << where;
            EXPECT_EQ(c.rise ? on.riseAbsence : on.setAbsence, MoonAbsence::NextDay) << where;
        }
    }
}

// The parallax is in the place: the moon at the horizon stands almost a degree below where the
// Earth's centre sees it, and the horizon's level follows the moon's distance and the height.
TEST(MoonDay, TheLimbLevelFollowsTheDistanceAndTheHeight)
{
    const double nearAu = 356500.0 / 149597870.7;
    const double farAu = 406700.0 / 149597870.7;
    EXPECT_NEAR(moonSemiDiameter(nearAu), 0.2792, 0.0005);
    EXPECT_NEAR(moonSemiDiameter(farAu), 0.2448, 0.0005);
    EXPECT_NEAR(moonRiseSetAltitude(farAu, 0), -(0.2448 + 0.585556), 0.0005);
    EXPECT_NEAR(moonRiseSetAltitude(farAu, 3776) - moonRiseSetAltitude(farAu, 0), -1.76 / 60 * std::sqrt(3776.0), 1e-9);
}

TEST(MoonDay, RefusesWhatTheSunsDayRefuses)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const CivilDate date{2024, 3, 20};
    EXPECT_THROW(computeMoonDay({139.74, 35.66, 0}, {2024, 2, 30}), AlmanacError);
    EXPECT_THROW(computeMoonDay({nan, 35.66, 0}, date), AlmanacError);
    EXPECT_THROW(computeMoonDay({139.74, 91, 0}, date), AlmanacError);
    EXPECT_THROW(computeMoonDay({139.74, 35.66, -1}, date), AlmanacError);
}

// The day window's curve of the moon runs through the place's day at the sun's step, and where
// it meets the horizon the reference's moon rises and sets at the same azimuth.
TEST(MoonDay, TheSampledCurveMeetsTheReferencesRisesAndSets)
{
    const CsvFixture fixture("moon-days.csv");
    int checked = 0;
    for (const auto& [id, ref] : readDays(fixture)) {
        const SunDay sun = computeSunDay(ref.observer, ref.date);
        const std::vector<MoonPoint> curve = sampleMoon(sun);
        ASSERT_GE(curve.size(), 2u);
        EXPECT_EQ(curve.front().hours, sun.dayStart);
        EXPECT_EQ(curve.back().hours, sun.dayEnd);
        for (const char* event : {"rise", "set"}) {
            const CsvRow& row = *ref.events.at(event);
            if (row.empty("hours") || row.number("rate") < kSharpRateDegreesPerMinute) {
                continue;
            }
            const double hours = row.number("hours");
            const auto after = std::find_if(curve.begin(), curve.end(), [&](const MoonPoint& p) { return p.hours >= hours; });
            if (after == curve.begin() || after == curve.end()) {
                continue;  // outside the place's day
            }
            const MoonPoint& a = *(after - 1);
            const MoonPoint& b = *after;
            const double f = (hours - a.hours) / (b.hours - a.hours);
            const std::string where = "case " + std::to_string(id) + " " + event;
            const double turn = std::remainder(b.azimuth - a.azimuth, 360.0);
            EXPECT_NEAR(std::remainder(a.azimuth + f * turn - row.number("value"), 360.0), 0, 0.02) << where;
            // The centre a semi-diameter, the refraction and the dip below the horizon.
            const double meanRangeAu = 384400 / 149597870.7;
            EXPECT_NEAR(a.altitude + f * (b.altitude - a.altitude), moonRiseSetAltitude(meanRangeAu, ref.observer.elevationM), 0.05)
                << where;
            ++checked;
        }
    }
    EXPECT_GT(checked, 150);
}

// At the poles and at the ends of the almanac's years every value is finite.
TEST(MoonDay, ThePolesAndTheFarYearsGiveFiniteValues)
{
    for (const auto& [observer, date] : {std::pair{Observer{0, 90, 0}, CivilDate{2025, 1, 12}},
             std::pair{Observer{0, -90, 9000}, CivilDate{2025, 6, 1}},
             std::pair{Observer{180, 0, 0}, CivilDate{1, 1, 1}}, std::pair{Observer{-180, 60, 0}, CivilDate{9999, 12, 31}}}) {
        const MoonDay day = computeMoonDay(observer, date);
        for (const auto& event : {day.rise, day.set}) {
            if (event) {
                EXPECT_TRUE(std::isfinite(event->hours) && std::isfinite(event->azimuth));
                EXPECT_EQ(jstMinuteOf(date, event->hours).date, date);
            }
        }
        if (day.transit) {
            EXPECT_TRUE(std::isfinite(day.transit->altitude));
        }
    }
}

}  // namespace
}  // namespace horizontab::almanac
