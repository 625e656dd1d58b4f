#pragma once

// One place's day of the sun, sampled once for all of its events: 24 hours centred on the
// passage of the meridian nearest the local mean noon, every half hour and at the
// culminations. Between two culminations the sun's altitude only rises or only falls, so
// those samples bracket every crossing; only a level within a fraction of an arcsecond of the
// day's highest or lowest altitude (where the declination's drift moves it off the
// culmination by seconds) may be missed.

#include "almanac/Observer.h"
#include "almanac/sky/EventFinder.h"
#include "almanac/sky/SunSky.h"

#include <optional>

namespace horizontab::almanac {

struct PlaceDay {
    SunSky sky;
    double centre = 12;  // hours JST: the transit, or where the pole's meridian would have it
    SkySamples samples;
    std::optional<double> transit;
};

inline constexpr double kPlaceDaySampleStepHours = 0.5;
// The sun's hour angle advances by about this many degrees an hour.
inline constexpr double kHourAngleDegreesPerHour = 15.0411;

PlaceDay samplePlaceDay(const SunSky& sky, double longitude);

// The altitude of the sun's centre when its upper limb touches the apparent horizon seen from
// `elevationM`: refraction 35′08″, semi-diameter 0.266994° at 1 au, the dip 1.76′√h. The
// parallax comes from the observer's own position on the Earth.
double dipDegrees(double elevationM);
AltitudeLevel riseSetLevel(double elevationM);

}  // namespace horizontab::almanac
