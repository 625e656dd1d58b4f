#pragma once

// The Earth's orientation in space (precession, nutation, rotation) and the observer's place
// on it, through ERFA: IAU 2006 precession with the IAU 2000B nutation, the true equator and
// equinox of date, Greenwich apparent sidereal time from UT1.

#include "almanac/Observer.h"
#include "almanac/sky/TimeScales.h"

#include <array>

namespace horizontab::almanac {

using Vector3 = std::array<double, 3>;
using Matrix3 = std::array<Vector3, 3>;

struct EarthOrientation {
    Matrix3 trueOfDate{};           // GCRS to the true equator and equinox of date
    double equationOfOrigins = 0;   // radians: apparent sidereal time = Earth rotation angle - this
    double trueObliquity = 0;       // radians: mean obliquity of date plus the nutation in obliquity
};

// At a TT Julian date in two parts.
EarthOrientation earthOrientationAt(double ttDay1, double ttDay2);

// Greenwich apparent sidereal time, radians 0 to 2π, from the instant's UT1 and the equation
// of the origins of its TT.
double apparentSiderealTime(const SkyInstant& instant, double equationOfOrigins);

// The observer's geocentric position on the WGS84 ellipsoid, in astronomical units, in the
// Earth-fixed frame (the pole's wander of a few metres is left out).
Vector3 observerPositionAu(const Observer& observer);

Vector3 multiply(const Matrix3& m, const Vector3& v);

}  // namespace horizontab::almanac
