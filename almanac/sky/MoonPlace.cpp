#include "almanac/sky/MoonPlace.h"

#include "almanac/Angles.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace horizontab::almanac {

namespace {

// The moon's mean radius (IAU), kilometres.
constexpr double kMoonRadiusKm = 1737.4;

}  // namespace

ApparentPlace moonApparentPlaceExact(double ttDay1, double ttDay2)
{
    double pv[2][3];
    eraMoon98(ttDay1, ttDay2, pv);

    // The moon where the light left it, a second and a quarter earlier. It shares the Earth's
    // motion about the sun, so that the annual aberration and the light time of that motion
    // cancel: only the moon's own motion about the Earth is left.
    const double distance = std::sqrt(pv[0][0] * pv[0][0] + pv[0][1] * pv[0][1] + pv[0][2] * pv[0][2]);
    const double lightTimeDays = distance * ERFA_AULT / ERFA_DAYSEC;
    Vector3 seen{};
    for (int i = 0; i < 3; ++i) {
        seen[i] = pv[0][i] - lightTimeDays * pv[1][i];
    }

    const EarthOrientation orientation = earthOrientationAt(ttDay1, ttDay2);
    return {multiply(orientation.trueOfDate, seen), orientation.equationOfOrigins, orientation.trueObliquity};
}

double moonSemiDiameter(double distanceAu)
{
    return toDegrees(std::asin(kMoonRadiusKm / (distanceAu * ERFA_DAU / 1000)));
}

}  // namespace horizontab::almanac
