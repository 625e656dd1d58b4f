#pragma once

// The moon's apparent geocentric place: exact from ERFA's lunar theory, and the same between
// exact places eight hours apart for many moments near each other.

#include "almanac/sky/InterpolatedPlaces.h"

namespace horizontab::almanac {

// The moon at a TT Julian date: eraMoon98 (a shortened ELP/MPP02, 2.9″ RMS and 18″ at worst
// over 1950 to 2100 against the full theory) where it was when the light left it, in the
// frame of date.
ApparentPlace moonApparentPlaceExact(double ttDay1, double ttDay2);

// The moon's place by cubic interpolation between exact places every eight hours of TT:
// within a third of an arcsecond of the exact place, a tenth of the lunar theory's own error.
class MoonEphemeris : public InterpolatedPlaces {
public:
    MoonEphemeris() : InterpolatedPlaces(moonApparentPlaceExact, 3) {}
};

// The moon's geocentric semi-diameter at a distance, degrees.
double moonSemiDiameter(double distanceAu);

}  // namespace horizontab::almanac
