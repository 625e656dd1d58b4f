/*
 * Works through four steps on the shared CalcState. SUNR sets DIST to 10 raised to a periodic sum
 * in s.T, and SUNK derives HORALT from DIST. GKAKU turns HORALT, DELTA and the latitude field into
 * H0 and HA2, and SUNH takes THETA − RA to ALTSIN and ALT. SUNR must precede SUNK, which must
 * precede GKAKU.
 */
#include "core/Astronomy.h"
#include "core/NumberServices.h"

#include <cmath>

namespace horizontab {

void SUNR(CalcState& s)
{
    const double t = s.T;
    const double r = s.RAD;
    const double q = (0.007256 - t * 2e-7) * std::sin((t * 359.991 + 267.54) * r)
        + std::sin((t * 719.98 + 265.1) * r) * 9.1e-5
        + std::sin(90 * r) * 3e-5
        + std::sin((t * 4452.67 + 27.8) * r) * 1.3e-5
        + std::sin((t * 450.4 + 254) * r) * 7e-6
        + std::sin((t * 329.6 + 156) * r) * 7e-6;
    s.DIST = finite(std::pow(10.0, finite(q)));
}

void SUNK(CalcState& s)
{
    // Semi-diameter, horizontal refraction and horizontal parallax, in degrees.
    s.HORALT = finite((checkedDiv(-0.266994, s.DIST) - 0.585556) + checkedDiv(0.00244828, s.DIST));
}

void GKAKU(CalcState& s)
{
    const double lat = s.LAT.toNumber();
    // When no angle satisfies this equation, x lies outside −1..1 and arccosineViaArctan throws
    // through checkedSqrt.
    const double x = checkedDiv(std::sin(s.RAD * s.HORALT) - std::sin(s.DELTA * s.RAD) * std::sin(s.RAD * lat),
        std::cos(s.DELTA * s.RAD) * std::cos(s.RAD * lat));
    const double a = arccosineViaArctan(x, s.PI);
    s.H0 = checkedDiv(a, s.RAD);
    s.HA1 = s.H0;
    // Both branches give 360 − H0, e.g. an H0 of 100 gives an HA2 of 260.
    if (s.H0 > 0 && s.H0 <= 90) {
        s.HA2 = 360 - s.H0;
    }
    if (s.H0 > 90 && s.H0 <= 180) {
        s.HA2 = (180 - s.H0) * 2 + s.H0;
    }
}

void SUNH(CalcState& s)
{
    const double hourAngle = finite(s.THETA - s.RA);
    const double lat = s.LAT.toNumber();
    s.ALTSIN = finite(std::sin(s.RAD * lat) * std::sin(s.DELTA * s.RAD)
        + std::cos(s.DELTA * s.RAD) * std::cos(s.RAD * lat) * std::cos(s.RAD * hourAngle));
    const double h = arcsineViaArctan(s.ALTSIN, s.PI);
    s.ALT = h;
    s.ALT = checkedDiv(s.ALT, s.RAD);
}

}  // namespace horizontab
