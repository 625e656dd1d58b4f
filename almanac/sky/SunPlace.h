#pragma once

// The sun's apparent geocentric place: exact from ERFA, and the same between exact places a
// day apart for many moments near each other.

#include "almanac/sky/EarthFrame.h"

#include <unordered_map>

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

// The sun at a TT Julian date: the Earth's barycentric and heliocentric position and
// velocity (eraEpv00), the light time, the aberration with the barycentric velocity, then
// the frame of date.
ApparentPlace sunApparentPlaceExact(double ttDay1, double ttDay2);

// The sun's place by cubic interpolation between exact places at every TT noon, each worked
// out once and kept: within a thousandth of an arcsecond of the exact place, at a small part
// of its cost. One ephemeris can serve a day or a whole year of days.
class SunEphemeris {
public:
    ApparentPlace at(double ttDay1, double ttDay2);

private:
    const ApparentPlace& node(long long day);
    std::unordered_map<long long, ApparentPlace> nodes_;
};

}  // namespace horizontab::almanac
