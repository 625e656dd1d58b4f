// The sun's day against ERFA at full precision with the same definitions, on seeded
// place-dates (tools/sky-reference/day_events.py writes tests/fixtures/sun-day-events.csv and
// sun-day-polar.csv): the reference evaluates the IAU 2006/2000A model at every moment and
// finds each root to 1e-9 h; the almanac interpolates between exact places a day apart.

#include "almanac/SunDay.h"
#include "CsvFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace horizontab::almanac {
namespace {

using testing::CsvFixture;
using testing::CsvRow;

constexpr double kSecondsTolerance = 0.5;
// A crossing at which the altitude changes by less than this grazes the level: there its
// time is judged by the altitude it stands for, within kGrazingAltitude.
constexpr double kGrazingRateDegreesPerMinute = 0.01;
constexpr double kGrazingAltitudeDegrees = 0.01;
constexpr double kAngleTolerance = 0.001;
// Polar states may differ where the limb stays within this of the horizon all day.
constexpr double kPolarMarginArcseconds = 1;

struct ReferenceEvent {
    std::string event;  // transit, rise, set, up, down
    double level = 0;
    double hours = 0;
    double altitude = 0;
    double azimuth = 0;
    double rate = 0;  // degrees a minute
};

struct ReferenceDay {
    Observer observer;
    CivilDate date;
    std::vector<ReferenceEvent> events;
};

std::map<int, ReferenceDay> readDays()
{
    std::map<int, ReferenceDay> days;
    const CsvFixture fixture("sun-day-events.csv");
    for (const CsvRow& row : fixture.rows()) {
        ReferenceDay& day = days[row.integer("case")];
        day.observer = {row.number("longitude"), row.number("latitude"), row.number("elevation")};
        day.date = {row.integer("year"), row.integer("month"), row.integer("day")};
        const auto value = [&](const char* column) { return row.empty(column) ? 0.0 : row.number(column); };
        day.events.push_back({row.text("event"), value("level"), row.number("hours"), value("altitude"),
            value("azimuth"), value("rate")});
    }
    return days;
}

std::string describe(const ReferenceDay& d)
{
    char text[128];
    std::snprintf(text, sizeof text, "%.4f E %.4f N %.0f m %04d-%02d-%02d", d.observer.longitude, d.observer.latitude,
        d.observer.elevationM, d.date.year, d.date.month, d.date.day);
    return text;
}

// The first rising and the last setting crossing of a level in the reference's day, as the
// almanac picks them.
std::optional<ReferenceEvent> firstOrLast(const ReferenceDay& d, const std::string& event, double level, bool first)
{
    std::optional<ReferenceEvent> found;
    for (const ReferenceEvent& e : d.events) {
        if (e.event == event && std::fabs(e.level - level) < 1e-9 && (!found || !first)) {
            found = e;
        }
    }
    return found;
}

struct Worst {
    double seconds = 0;
    double azimuth = 0;
    double altitude = 0;
    int times = 0;
    int grazing = 0;
};

// A time against the reference's: within half a second, or where the crossing grazes, within
// the time in which the altitude changes by a hundredth of a degree.
void compareTime(const char* what, const std::optional<double>& hours, const std::optional<ReferenceEvent>& expected,
    Worst& worst)
{
    ASSERT_EQ(hours.has_value(), expected.has_value()) << what;
    if (!hours) {
        return;
    }
    const double seconds = std::fabs(*hours - expected->hours) * 3600;
    if (expected->rate >= kGrazingRateDegreesPerMinute || expected->event == "transit") {
        EXPECT_LE(seconds, kSecondsTolerance) << what;
        worst.seconds = std::max(worst.seconds, seconds);
        ++worst.times;
    } else {
        EXPECT_LE(seconds / 60 * expected->rate, kGrazingAltitudeDegrees) << what;
        ++worst.grazing;
    }
}

TEST(SunDayReference, TimesAnglesAndPolarStatesAgreeWithErfaAtFullPrecision)
{
    const std::map<int, ReferenceDay> days = readDays();
    ASSERT_GE(days.size(), 300u);
    Worst worst;
    for (const auto& [id, d] : days) {
        SCOPED_TRACE(describe(d));
        const SunDay day = computeSunDay(d.observer, d.date);

        const std::optional<ReferenceEvent> transit = firstOrLast(d, "transit", 0, true);
        ASSERT_TRUE(day.transit.has_value());
        compareTime("transit", day.transit->hours, transit, worst);
        EXPECT_NEAR(day.transit->altitude, transit->altitude, kAngleTolerance);
        worst.altitude = std::max(worst.altitude, std::fabs(day.transit->altitude - transit->altitude));
        EXPECT_EQ(day.transit->northOfZenith, transit->azimuth < 90 || transit->azimuth > 270);

        const std::pair<const char*, const std::optional<RiseSet>*> riseSet[] = {
            {"rise", &day.sunrise}, {"set", &day.sunset}};
        for (const auto& [event, found] : riseSet) {
            const bool rising = std::string(event) == "rise";
            const std::optional<ReferenceEvent> expected = firstOrLast(d, event, 0, rising);
            compareTime(event, *found ? std::optional((*found)->hours) : std::nullopt, expected, worst);
            if (*found && expected && expected->rate >= kGrazingRateDegreesPerMinute) {
                const double error = std::fabs((*found)->azimuth - expected->azimuth);
                EXPECT_LE(error, kAngleTolerance) << event << " azimuth";
                worst.azimuth = std::max(worst.azimuth, error);
            }
        }
        for (const Crossing& c : day.crossings) {
            compareTime("up", c.rising, firstOrLast(d, "up", c.altitude, true), worst);
            compareTime("down", c.setting, firstOrLast(d, "down", c.altitude, false), worst);
        }
    }
    std::printf("[ reference ] %zu place-days, %d times: worst %.3f s (%d grazing crossings within 0.01 deg); "
                "azimuth %.5f deg, transit altitude %.5f deg\n",
        days.size(), worst.times, worst.seconds, worst.grazing, worst.azimuth, worst.altitude);
}

PolarState polarNamed(const std::string& name)
{
    return name == "midnight_sun" ? PolarState::MidnightSun
        : name == "polar_night"   ? PolarState::PolarNight
                                  : PolarState::None;
}

TEST(SunDayReference, PolarStateAndItsNextChangeAgreeExceptWithinAnArcsecondOfGrazing)
{
    int polarDays = 0;
    int skipped = 0;
    const CsvFixture fixture("sun-day-polar.csv");
    for (const CsvRow& row : fixture.rows()) {
        const Observer observer{row.number("longitude"), row.number("latitude"), row.number("elevation")};
        const CivilDate date{row.integer("year"), row.integer("month"), row.integer("day")};
        SCOPED_TRACE(describe({observer, date, {}}));
        if (row.number("margin_arcsec") < kPolarMarginArcseconds) {
            ++skipped;
            continue;
        }
        const SunDay day = computeSunDay(observer, date);
        const PolarState expected = polarNamed(row.text("polar"));
        EXPECT_EQ(day.polar, expected);
        if (expected == PolarState::None || day.polar != expected) {
            continue;
        }
        ++polarDays;
        ASSERT_TRUE(day.nextChange.has_value());
        if (row.number("next_margin_arcsec") >= kPolarMarginArcseconds) {
            char text[16];
            std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.nextChange->year, day.nextChange->month,
                day.nextChange->day);
            EXPECT_EQ(text, row.text("next_change"));
        }
    }
    EXPECT_GE(polarDays, 10);
    std::printf("[ reference ] %d polar days with their next change; %d days within 1\" of grazing\n", polarDays,
        skipped);
}


// What a reader compares with the national almanac: the minutes of sunrise and sunset at
// Tokyo, Sapporo and Naha, every day of 2024 to 2026 (tools/sky-reference/rise_set_minutes.py
// writes tests/fixtures/rise-set-minutes.csv), rounded as the almanac rounds them. Only a
// moment within half a second of a half minute may round the other way.
TEST(SunDayReference, RoundedMinutesOfSunriseAndSunsetAtThreeCitiesFor2024To2026)
{
    const CsvFixture fixture("rise-set-minutes.csv");
    ASSERT_GE(fixture.rows().size(), 3u * 1096);
    std::map<std::string, std::shared_ptr<SunEphemeris>> ephemerides;
    int compared = 0;
    int nearHalfMinute = 0;
    double worstSeconds = 0;
    for (const CsvRow& row : fixture.rows()) {
        const Observer observer{row.number("longitude"), row.number("latitude"), 0};
        CivilDate date;
        ASSERT_EQ(std::sscanf(row.text("date").c_str(), "%d-%d-%d", &date.year, &date.month, &date.day), 3);
        auto& ephemeris = ephemerides[row.text("place")];
        if (!ephemeris) {
            ephemeris = std::make_shared<SunEphemeris>();
        }
        const SunDay day = computeSunDay(observer, date, ephemeris);
        ASSERT_TRUE(day.sunrise && day.sunset) << row.text("date");
        const std::pair<double, double> events[] = {
            {day.sunrise->hours, row.number("sunrise")}, {day.sunset->hours, row.number("sunset")}};
        for (const auto& [hours, expected] : events) {
            worstSeconds = std::max(worstSeconds, std::fabs(hours - expected) * 3600);
            const double secondsFromHalfMinute = std::fabs(std::fmod(expected * 60, 1.0) - 0.5) * 60;
            if (secondsFromHalfMinute < 0.5) {
                ++nearHalfMinute;
                continue;
            }
            EXPECT_EQ(std::llround(hours * 60), std::llround(expected * 60)) << row.text("place") << " " << row.text("date");
            ++compared;
        }
    }
    std::printf("[ reference ] %d sunrise and sunset minutes agree (%d within 0.5 s of a half minute); "
                "worst %.3f s\n", compared, nearHalfMinute, worstSeconds);
}

}  // namespace
}  // namespace horizontab::almanac
