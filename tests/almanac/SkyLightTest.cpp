#include "almanac/SkyLight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace horizontab::almanac {
namespace {

TEST(SkyLight, LightAndTintChangeAtTheirAltitudes)
{
    constexpr double kRiseSet = -0.8333;
    const struct {
        double altitude;
        Light light;
        Tint tint;
    } cases[] = {
        {-18.001, Light::Night, Tint::None},
        {-18, Light::Astronomical, Tint::None},
        {-12.001, Light::Astronomical, Tint::None},
        {-12, Light::Nautical, Tint::None},
        {-7.3611, Light::Nautical, Tint::None},  // 明六ツ changes nothing
        {-6.001, Light::Nautical, Tint::None},
        {-6, Light::Civil, Tint::Blue},
        {-4.001, Light::Civil, Tint::Blue},
        {-4, Light::Civil, Tint::Golden},
        {kRiseSet - 0.001, Light::Civil, Tint::Golden},
        {kRiseSet, Light::Day, Tint::Golden},
        {5.999, Light::Day, Tint::Golden},
        {6, Light::Day, Tint::None},
        {90, Light::Day, Tint::None},
        {-90, Light::Night, Tint::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lightAt(c.altitude, kRiseSet), c.light) << c.altitude;
        EXPECT_EQ(tintAt(c.altitude), c.tint) << c.altitude;
    }
    // Day begins at the place's own rise/set altitude, lowered by a high horizon.
    EXPECT_EQ(lightAt(-3, -3.5), Light::Day);
}

struct SkyDay {
    const char* name;
    Observer observer;
    CivilDate date;
};

// Ordinary days, a day that begins on the JST date before, a high horizon, and the high
// latitudes: no astronomical night, twilight running past the day's end, polar day and night.
const SkyDay kSkyDays[] = {
    {"tokyo_equinox", {139.74, 35.66, 0}, {2024, 3, 20}},
    {"tokyo_midsummer", {139.74, 35.66, 0}, {2024, 6, 21}},
    {"sydney_winter", {151.2093, -33.8688, 0}, {2024, 6, 21}},
    {"honolulu", {-157.86, 21.31, 0}, {2024, 4, 10}},
    {"high_horizon", {86.925, 27.988, 8848}, {2024, 11, 3}},
    {"london_midsummer", {-0.1276, 51.5072, 0}, {2024, 6, 21}},
    {"twilight_past_the_day", {139.74, 60, 0}, {2024, 4, 21}},
    {"tromso_midnight_sun", {18.96, 69.65, 0}, {2024, 6, 21}},
    {"polar_night_72n", {139.74, 72, 0}, {2024, 12, 21}},
    {"svalbard_midwinter", {15.6, 78.2, 0}, {2024, 12, 21}},
    {"south_pole_midwinter", {0, -90, 0}, {2024, 6, 21}},
};

// The samples are two minutes apart; the straight line between two of them meets an edge a
// few seconds from where the sun does.
constexpr double kSampledHours = 10.0 / 3600;

class SkyLightDays : public ::testing::TestWithParam<SkyDay> {};

TEST_P(SkyLightDays, SpansCoverTheDayAndChangeWhereTheSunCrossesAnEdge)
{
    const SunDay day = computeSunDay(GetParam().observer, GetParam().date);
    const std::vector<LightSpan> spans = lightSpans(day, sampleDay(day));
    ASSERT_FALSE(spans.empty());
    EXPECT_EQ(spans.front().from, day.dayStart);
    EXPECT_EQ(spans.back().to, day.dayEnd);
    std::vector<double> changes;
    for (std::size_t i = 0; i + 1 < spans.size(); ++i) {
        EXPECT_LT(spans[i].from, spans[i].to);
        EXPECT_EQ(spans[i].to, spans[i + 1].from);
        EXPECT_TRUE(spans[i].light != spans[i + 1].light || spans[i].tint != spans[i + 1].tint) << i;
        changes.push_back(spans[i].to);
    }

    std::vector<double> crossings;
    for (SkyEdge edge : {SkyEdge::AstronomicalTwilight, SkyEdge::NauticalTwilight, SkyEdge::CivilTwilight,
             SkyEdge::BlueHour, SkyEdge::GoldenHour}) {
        for (const std::optional<double>& hours : {crossingAt(day, edge).rising, crossingAt(day, edge).setting}) {
            if (hours) {
                crossings.push_back(*hours);
            }
        }
    }
    for (const std::optional<RiseSet>& event : {day.sunrise, day.sunset}) {
        if (event) {
            crossings.push_back(event->hours);
        }
    }
    std::sort(crossings.begin(), crossings.end());
    ASSERT_EQ(changes.size(), crossings.size());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_NEAR(changes[i], crossings[i], kSampledHours) << i;
    }
}

// The span above a light, found from the day's crossings, is where the sampled spans are
// that bright or brighter.
TEST_P(SkyLightDays, SpanAboveALightIsWhereTheSpansAreAsBright)
{
    const SunDay day = computeSunDay(GetParam().observer, GetParam().date);
    const std::vector<LightSpan> spans = lightSpans(day, sampleDay(day));
    for (Light light : {Light::Night, Light::Astronomical, Light::Nautical, Light::Civil, Light::Day}) {
        std::optional<SkySpan> sampled;
        for (const LightSpan& span : spans) {
            if (span.light >= light) {
                sampled = SkySpan{sampled ? sampled->from : span.from, span.to};
            }
        }
        const std::optional<SkySpan> found = spanAbove(day, light);
        ASSERT_EQ(found.has_value(), sampled.has_value()) << static_cast<int>(light);
        if (found) {
            EXPECT_NEAR(found->from, sampled->from, kSampledHours) << static_cast<int>(light);
            EXPECT_NEAR(found->to, sampled->to, kSampledHours) << static_cast<int>(light);
        }
    }
}

// The blue and golden hours found from the crossings are the tinted stretches of the sampled
// spans: a bound the hour lacks is where the stretch reaches the day's start or end, or runs
// through the day's middle into the other half.
TEST_P(SkyLightDays, TintedHoursAreTheTintedStretchesOfTheSpans)
{
    const SunDay day = computeSunDay(GetParam().observer, GetParam().date);
    const std::vector<LightSpan> spans = lightSpans(day, sampleDay(day));
    const double middle = (day.dayStart + day.dayEnd) / 2;
    for (Tint tint : {Tint::Blue, Tint::Golden}) {
        std::vector<SkySpan> stretches;
        for (const LightSpan& span : spans) {
            if (span.tint != tint) {
                continue;
            }
            if (!stretches.empty() && stretches.back().to == span.from) {
                stretches.back().to = span.to;
            } else {
                stretches.push_back({span.from, span.to});
            }
        }
        const TintedHour morning = tintedHour(day, tint, DayHalf::Morning);
        const TintedHour evening = tintedHour(day, tint, DayHalf::Evening);
        const std::string what = tint == Tint::Blue ? "blue" : "golden";
        if (morning.allDay) {
            ASSERT_EQ(stretches.size(), 1u) << what;
            EXPECT_EQ(stretches.front().from, day.dayStart);
            EXPECT_EQ(stretches.front().to, day.dayEnd);
            continue;
        }
        const bool hasMorning = !stretches.empty() && stretches.front().from < middle;
        const bool hasEvening = !stretches.empty() && stretches.back().to > middle;
        EXPECT_EQ(hasMorning, morning.from || morning.to) << what;
        EXPECT_EQ(hasEvening, evening.from || evening.to) << what;
        if (hasMorning) {
            const SkySpan& first = stretches.front();
            EXPECT_NEAR(first.from, morning.from.value_or(day.dayStart), kSampledHours) << what;
            if (morning.to) {
                EXPECT_NEAR(first.to, *morning.to, kSampledHours) << what;
            } else {
                EXPECT_GT(first.to, middle) << what;
            }
        }
        if (hasEvening) {
            const SkySpan& last = stretches.back();
            EXPECT_NEAR(last.to, evening.to.value_or(day.dayEnd), kSampledHours) << what;
            if (evening.from) {
                EXPECT_NEAR(last.from, *evening.from, kSampledHours) << what;
            } else {
                EXPECT_LT(last.from, middle) << what;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Days, SkyLightDays, ::testing::ValuesIn(kSkyDays),
    [](const ::testing::TestParamInfo<SkyDay>& info) { return std::string(info.param.name); });

TEST(SkyLight, SpanAboveReachesTheDaysEndsWhereTheSunStaysAbove)
{
    const SunDay tokyo = computeSunDay({139.74, 35.66, 0}, {2024, 3, 20});
    const Crossing& civil = crossingAt(tokyo, SkyEdge::CivilTwilight);
    EXPECT_EQ(civil.altitude, -6);
    EXPECT_EQ(spanAbove(tokyo, Light::Civil)->from, *civil.rising);
    EXPECT_EQ(spanAbove(tokyo, Light::Civil)->to, *civil.setting);
    EXPECT_EQ(spanAbove(tokyo, Light::Day)->from, tokyo.sunrise->hours);
    EXPECT_EQ(spanAbove(tokyo, Light::Night)->to, tokyo.dayEnd);

    const SunDay spring = computeSunDay({139.74, 60, 0}, {2024, 4, 21});
    EXPECT_EQ(spanAbove(spring, Light::Astronomical)->to, spring.dayEnd);

    const SunDay midnightSun = computeSunDay({18.96, 69.65, 0}, {2024, 6, 21});
    EXPECT_EQ(spanAbove(midnightSun, Light::Day)->from, midnightSun.dayStart);
    EXPECT_EQ(spanAbove(midnightSun, Light::Day)->to, midnightSun.dayEnd);

    // At noon of Svalbard's midwinter the sun stands between -12 and -6 degrees.
    const SunDay polarNight = computeSunDay({15.6, 78.2, 0}, {2024, 12, 21});
    EXPECT_FALSE(spanAbove(polarNight, Light::Day));
    EXPECT_FALSE(spanAbove(polarNight, Light::Civil));
    EXPECT_TRUE(spanAbove(polarNight, Light::Nautical));
}

}  // namespace
}  // namespace horizontab::almanac
