#include "almanac/sky/SunPlace.h"

#include "almanac/Angles.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <numbers>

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

const ApparentPlace& SunEphemeris::node(long long day)
{
    auto found = nodes_.find(day);
    if (found == nodes_.end()) {
        found = nodes_.emplace(day, sunApparentPlaceExact(ERFA_DJ00, static_cast<double>(day))).first;
    }
    return found->second;
}

ApparentPlace SunEphemeris::at(double ttDay1, double ttDay2)
{
    // Nodes at every TT noon; the moment lies between the second and the third of four.
    const double x = (ttDay1 - ERFA_DJ00) + ttDay2;
    const double whole = std::floor(x);
    const double u = x - whole + 1;
    const long long first = static_cast<long long>(whole) - 1;
    const double w[4] = {
        -(u - 1) * (u - 2) * (u - 3) / 6,
        u * (u - 2) * (u - 3) / 2,
        -u * (u - 1) * (u - 3) / 2,
        u * (u - 1) * (u - 2) / 6,
    };
    ApparentPlace place;
    const double firstOrigins = node(first).equationOfOrigins;
    for (int k = 0; k < 4; ++k) {
        const ApparentPlace& n = node(first + k);
        for (int i = 0; i < 3; ++i) {
            place.position[i] += w[k] * n.position[i];
        }
        // Keep the four on one turn, should the angle pass ±π between them.
        const double turn = 2 * std::numbers::pi;
        const double origins = n.equationOfOrigins + turn * std::round((firstOrigins - n.equationOfOrigins) / turn);
        place.equationOfOrigins += w[k] * origins;
        place.trueObliquity += w[k] * n.trueObliquity;
    }
    return place;
}

}  // namespace horizontab::almanac
