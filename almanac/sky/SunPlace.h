#pragma once

// The sun's apparent geocentric place: exact from ERFA, and the same between exact places a
// day apart for many moments near each other.

#include "almanac/sky/InterpolatedPlaces.h"

namespace horizontab::almanac {

// The sun at a TT Julian date: the Earth's barycentric and heliocentric position and
// velocity (eraEpv00), the light time, the aberration with the barycentric velocity, then
// the frame of date.
ApparentPlace sunApparentPlaceExact(double ttDay1, double ttDay2);

// The sun's place by cubic interpolation between exact places at every TT noon: within a
// thousandth of an arcsecond of the exact place, at a small part of its cost. One ephemeris
// can serve a day or a whole year of days.
class SunEphemeris : public InterpolatedPlaces {
public:
    SunEphemeris() : InterpolatedPlaces(sunApparentPlaceExact, 1) {}
};

}  // namespace horizontab::almanac
