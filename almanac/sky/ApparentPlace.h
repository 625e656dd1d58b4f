#pragma once

#include "almanac/sky/EarthFrame.h"

namespace horizontab::almanac {

// A body's apparent geocentric place of date: the direction as light time and the annual
// aberration make it seen, on the true equator and equinox of date, with the geometric
// distance as its length (astronomical units); and the equation of the origins of the same
// moment, which turns the Earth rotation angle into the sidereal time of that equinox.
struct ApparentPlace {
    Vector3 position{};
    double equationOfOrigins = 0;
    double trueObliquity = 0;  // radians: the true equator of date to the ecliptic of date
};

// Apparent ecliptic longitude of date, degrees 0 to 360.
double eclipticLongitude(const ApparentPlace& place);

}  // namespace horizontab::almanac
