#include "almanac/sky/EarthFrame.h"

#include "almanac/Angles.h"

#include <erfa.h>
#include <erfam.h>

namespace horizontab::almanac {

EarthOrientation earthOrientationAt(double ttDay1, double ttDay2)
{
    // The IAU 2000B nutation with the adjustments that make the IAU 2000 nutation consistent
    // with the IAU 2006 precession (as ERFA's eraNut06a applies them to 2000A). 2000B keeps
    // a milliarcsecond of 2000A at a twentieth of its cost.
    double dpsi = 0;
    double deps = 0;
    eraNut00b(ttDay1, ttDay2, &dpsi, &deps);
    const double t = ((ttDay1 - ERFA_DJ00) + ttDay2) / ERFA_DJC;
    const double fj2 = -2.7774e-6 * t;
    dpsi *= 1.0 + 0.4697e-6 + fj2;
    deps *= 1.0 + fj2;

    double epsa = 0;
    double rb[3][3], rp[3][3], rbp[3][3], rn[3][3], rbpn[3][3];
    eraPn06(ttDay1, ttDay2, dpsi, deps, &epsa, rb, rp, rbp, rn, rbpn);
    double x = 0;
    double y = 0;
    eraBpn2xy(rbpn, &x, &y);
    const double s = eraS06(ttDay1, ttDay2, x, y);

    EarthOrientation orientation;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            orientation.trueOfDate[i][j] = rbpn[i][j];
        }
    }
    orientation.equationOfOrigins = eraEors(rbpn, s);
    orientation.trueObliquity = epsa + deps;
    return orientation;
}

double apparentSiderealTime(const SkyInstant& instant, double equationOfOrigins)
{
    return eraAnp(eraEra00(instant.ut1Day1, instant.ut1Day2) - equationOfOrigins);
}

Vector3 observerPositionAu(const Observer& observer)
{
    double xyz[3] = {0, 0, 0};
    eraGd2gc(ERFA_WGS84, toRadians(observer.longitude), toRadians(observer.latitude), observer.elevationM, xyz);
    return {xyz[0] / ERFA_DAU, xyz[1] / ERFA_DAU, xyz[2] / ERFA_DAU};
}

Vector3 multiply(const Matrix3& m, const Vector3& v)
{
    Vector3 r{};
    for (int i = 0; i < 3; ++i) {
        r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    }
    return r;
}

}  // namespace horizontab::almanac
