#pragma once

// The light of the sky through one place-day: what the day window's bands and the year
// chart's shading are drawn from. Plain values, no Qt.

#include "almanac/SunDay.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace horizontab::almanac {

// The crossings at which the sky's light or tint changes (明六ツ・暮六ツ changes neither). The
// blue hour lies between the civil twilight's crossing and its own, the golden hour between
// the blue hour's and its own.
enum class SkyEdge : std::size_t {
    AstronomicalTwilight = static_cast<std::size_t>(CrossingLevel::AstronomicalTwilight),
    NauticalTwilight = static_cast<std::size_t>(CrossingLevel::NauticalTwilight),
    CivilTwilight = static_cast<std::size_t>(CrossingLevel::CivilTwilight),
    BlueHour = static_cast<std::size_t>(CrossingLevel::BlueHour),
    GoldenHour = static_cast<std::size_t>(CrossingLevel::GoldenHour),
};

constexpr std::size_t crossingIndex(SkyEdge edge)
{
    return static_cast<std::size_t>(edge);
}
constexpr double altitudeOf(SkyEdge edge)
{
    return kCrossingAltitudes[crossingIndex(edge)];
}
const Crossing& crossingAt(const SunDay& day, SkyEdge edge);

// The light of the sky, by the altitude of the sun's centre, from the darkest up. Day begins
// at the rise/set altitude, so the day starts exactly at the sunrise the windows show.
enum class Light { Night, Astronomical, Nautical, Civil, Day };
// The blue hour and the golden hour lie over the lights above.
enum class Tint { None, Blue, Golden };

Light lightAt(double altitude, double riseSetAltitude);
Tint tintAt(double altitude);

// The sun through the place's day, as the day window's pictures draw it.
struct DaySamples {
    // From dayStart to dayEnd at a fixed step, both ends included.
    std::vector<SunPoint> curve;
    // At every whole JST hour inside the place's day.
    std::vector<SunPoint> hourly;
};

// Two minutes apart: the curve is smooth at any size a window gives it, and a band edge found
// between two samples is a few seconds off at most.
inline constexpr double kSampleStepHours = 2.0 / 60;

DaySamples sampleDay(const SunDay& day);

// One stretch of time with the same light and tint.
struct LightSpan {
    double from = 0;
    double to = 0;
    Light light = Light::Night;
    Tint tint = Tint::None;
};

// The spans that cover the place's day from its start to its end, in order; an edge between
// two samples lies where the straight line between them meets the altitude of that edge.
std::vector<LightSpan> lightSpans(const SunDay& day, const DaySamples& samples);

// A stretch of one place-day, in hours from 0 h JST of the day's date.
struct SkySpan {
    double from = 0;
    double to = 0;
};

// The part of the place's day (dayStart to dayEnd) in which the light is `light` or brighter,
// from the day's crossings; none when it never is. The sun is highest at the middle of the
// place's day, so this is one stretch from the rising crossing to the setting one, reaching
// the day's start or end where the sun is already or still above. Night is the whole day.
std::optional<SkySpan> spanAbove(const SunDay& day, Light light);

// The blue hour (the sun's centre from -6 to -4 degrees) and the golden hour (-4 to +6) of a
// morning or an evening, as a photographer reads them: from the crossing that opens it to the
// one that closes it. A bound the day does not have is missing: the hour was already on at
// the start of the place's day, or lasts past its middle or end. `allDay` when the sun stays
// inside the hour's altitudes the whole day.
enum class DayHalf { Morning, Evening };
struct TintedHour {
    std::optional<double> from;
    std::optional<double> to;
    bool allDay = false;
};
TintedHour tintedHour(const SunDay& day, Tint tint, DayHalf half);

}  // namespace horizontab::almanac
