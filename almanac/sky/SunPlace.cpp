#include "almanac/sky/SunPlace.h"

#include "almanac/Angles.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace horizontab::almanac {

namespace {

constexpr double kSecondsPerDay = 86400;

double length(const Vector3& v)
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

}  // namespace

ApparentPlace sunApparentPlaceExact(double ttDay1, double ttDay2)
{
    double heliocentric[2][3];
    double barycentric[2][3];
    eraEpv00(ttDay1, ttDay2, heliocentric, barycentric);

    // The sun about the barycentre, where it was when the light left it.
    Vector3 sun{};
    Vector3 sunVelocity{};
    Vector3 toSun{};
    for (int i = 0; i < 3; ++i) {
        sun[i] = barycentric[0][i] - heliocentric[0][i];
        sunVelocity[i] = barycentric[1][i] - heliocentric[1][i];
        toSun[i] = sun[i] - barycentric[0][i];
    }
    const double lightTimeDays = length(toSun) * ERFA_AULT / kSecondsPerDay;
    for (int i = 0; i < 3; ++i) {
        toSun[i] -= lightTimeDays * sunVelocity[i];
    }
    const double distance = length(toSun);

    double direction[3];
    double velocity[3];  // the Earth's barycentric velocity in units of c
    for (int i = 0; i < 3; ++i) {
        direction[i] = toSun[i] / distance;
        velocity[i] = barycentric[1][i] * ERFA_AULT / kSecondsPerDay;
    }
    const double bm1 = std::sqrt(1 - (velocity[0] * velocity[0] + velocity[1] * velocity[1] + velocity[2] * velocity[2]));
    double aberrated[3];
    eraAb(direction, velocity, distance, bm1, aberrated);

    const EarthOrientation orientation = earthOrientationAt(ttDay1, ttDay2);
    const Vector3 ofDate = multiply(orientation.trueOfDate, {aberrated[0], aberrated[1], aberrated[2]});
    return {{ofDate[0] * distance, ofDate[1] * distance, ofDate[2] * distance}, orientation.equationOfOrigins,
        orientation.trueObliquity};
}

double eclipticLongitude(const ApparentPlace& place)
{
    const Vector3& p = place.position;
    const double c = std::cos(place.trueObliquity);
    const double s = std::sin(place.trueObliquity);
    return wrapTo360(toDegrees(std::atan2(s * p[2] + c * p[1], p[0])));
}

}  // namespace horizontab::almanac
