/*
 * Computes EPS from s.T, then DELTA and RA in degrees from LAMBDA and EPS, through atan-based
 * arcsine and arccosine. SEKII reads EPS and SEKIKEI reads DELTA, so the order is IPSHI, then
 * SEKII, then SEKIKEI.
 */
#include "core/Astronomy.h"
#include "core/NumberServices.h"

#include <cmath>

namespace horizontab {

double arcsineViaArctan(double x, double pi)
{
    if (x == -1) {
        return -pi / 2;
    }
    if (x == 1) {
        return pi / 2;
    }
    // For |x| below 1, asin x = atan(x / sqrt(1 − x²)), e.g. 0.5 / sqrt(0.75) ≈ 0.577 gives pi/6.
    // At ±1 the divisor would be zero, hence the early returns; beyond them checkedSqrt throws.
    return std::atan(checkedDiv(x, checkedSqrt(1 - x * x)));
}

double arccosineViaArctan(double x, double pi)
{
    if (x == -1) {
        return pi;
    }
    if (x == 1) {
        return 0;
    }
    return pi / 2 - std::atan(checkedDiv(x, checkedSqrt(1 - x * x)));
}

void IPSHI(CalcState& s)
{
    s.EPS = finite(23.439291 - s.T * 0.000130042);
    s.EPS = std::fabs(s.EPS);
}

void SEKII(CalcState& s)
{
    const double x = finite(std::sin(s.EPS * s.RAD) * std::sin(s.RAD * s.LAMBDA));
    const double d = arcsineViaArctan(x, s.PI);
    s.DELTA = checkedDiv(d, s.RAD);
}

void SEKIKEI(CalcState& s)
{
    const double y = checkedDiv(std::cos(s.LAMBDA * s.RAD), std::cos(s.RAD * s.DELTA));
    const double a = arccosineViaArctan(y, s.PI);
    s.RA = checkedDiv(a, s.RAD);
    // The arccosine gives 0..180; longitudes beyond 180 degrees take the other half circle.
    if (s.LAMBDA > 180 && s.LAMBDA <= 270 && s.RA >= 90 && s.RA < 180) {
        // (180 − RA) * 2 + RA equals 360 − RA, e.g. 120 becomes 240.
        s.RA = (180 - s.RA) * 2 + s.RA;
    }
    if (s.LAMBDA > 270 && s.LAMBDA <= 360 && s.RA >= 0 && s.RA < 90) {
        s.RA = 360 - s.RA;
    }
}

}  // namespace horizontab
