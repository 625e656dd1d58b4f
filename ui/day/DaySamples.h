#pragma once

#include "almanac/SunDay.h"

#include <vector>

namespace horizontab::day {

// The sun through the place's day, as both pictures draw it.
struct DaySamples {
    // From dayStart to dayEnd at a fixed step, both ends included.
    std::vector<almanac::SunPoint> curve;
    // At every whole JST hour inside the place's day.
    std::vector<almanac::SunPoint> hourly;
};

// Two minutes apart: the curve is smooth at any size a window gives it, and a band edge found
// between two samples is a few seconds off at most.
inline constexpr double kSampleStepHours = 2.0 / 60;

DaySamples sampleDay(const almanac::SunDay& day);

// The light of the sky, by the altitude of the sun's centre. Day begins at the rise/set
// altitude, so the day band starts exactly at the sunrise the window shows.
enum class Light { Night, Astronomical, Nautical, Civil, Day };
// The blue hour (-6° to -4°) and the golden hour (-4° to +6°) lie over the bands above.
enum class Tint { None, Blue, Golden };

Light lightAt(double altitude, double riseSetAltitude);
Tint tintAt(double altitude);

// One stretch of time with the same light and tint.
struct LightSpan {
    double from = 0;
    double to = 0;
    Light light = Light::Night;
    Tint tint = Tint::None;
};

// The spans that cover the place's day from its start to its end, in order; an edge between
// two samples lies where the straight line between them meets the altitude of that edge.
std::vector<LightSpan> lightSpans(const almanac::SunDay& day, const DaySamples& samples);

}  // namespace horizontab::day
