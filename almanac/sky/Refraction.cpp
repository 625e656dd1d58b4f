#include "almanac/sky/Refraction.h"

#include "almanac/Angles.h"

#include <cmath>

namespace horizontab::almanac {

double refractionDegrees(double geometricAltitude)
{
    if (!(geometricAltitude >= -90 && geometricAltitude <= 90)) {
        return 0;
    }
    const double h = std::fmax(geometricAltitude, -1.0);
    double arcMinutes = 1.02 / std::tan(toRadians(h + 10.3 / (h + 5.11)));
    if (geometricAltitude < -1.0) {
        arcMinutes *= (geometricAltitude + 90) / 89;
    }
    // Near the zenith the formula's tangent turns over and would push the body down by a
    // fraction of an arcsecond; the air never does.
    return std::fmax(arcMinutes, 0.0) / 60;
}

double apparentAltitude(double geometricAltitude)
{
    return geometricAltitude + refractionDegrees(geometricAltitude);
}

}  // namespace horizontab::almanac
