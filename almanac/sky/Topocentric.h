#pragma once

// A body's apparent geocentric place as one observer sees it: the parallax by the observer's
// own position on the Earth, then the horizon.

#include "almanac/Observer.h"
#include "almanac/sky/SunPlace.h"
#include "almanac/sky/TimeScales.h"

namespace horizontab::almanac {

// Topocentric and geometric (no refraction), in degrees.
struct SkyPlace {
    double altitude = 0;
    double azimuth = 0;      // from north through east, 0 to 360
    double hourAngle = 0;    // west of the meridian, -180 to 180
    double declination = 0;  // on the true equator of date
    double distanceAu = 0;   // geocentric
    double rangeAu = 0;      // from the observer
};

// What of the place to work out: all of it, or what finding events compares (the altitude,
// the hour angle and the distances), which a day's many samples need and no more.
enum class SkyDetail { Full, ForEvents };

class ObserverFrame {
public:
    explicit ObserverFrame(const Observer& observer);

    // ForEvents leaves the azimuth and the declination 0.
    SkyPlace see(const ApparentPlace& place, const SkyInstant& instant, SkyDetail detail = SkyDetail::Full) const;

private:
    double longitude_;  // radians
    Vector3 position_;  // astronomical units, Earth-fixed
    Vector3 up_;
    Vector3 north_;
    Vector3 east_;
};

}  // namespace horizontab::almanac
