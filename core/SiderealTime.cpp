#include "core/Astronomy.h"
#include "core/NumberServices.h"

#include <cmath>

namespace horizontab {

namespace {

double reduceAbove360(double angle)
{
    while (angle > 360) {
        angle = finite(angle - intFloor(angle / 360) * 360);
    }
    return angle;
}

}  // namespace

void KOSEIG(CalcState& s)
{
    const double theta0 = s.T * s.T * 3.879e-8 + (s.T * 360.007700536 + 100.4606);
    s.THETA = finite(((theta0 + 360 * s.JSTHOUR / 24) + s.LON.toNumber()) - 135);
    s.THETA = reduceAbove360(s.THETA);

    s.THCOUNT = static_cast<std::int16_t>(s.THCOUNT + 1);
    const int current = s.THCOUNT;
    s.THHIST[current] = s.THETA;
    if (s.THCOUNT == 2) {
        s.THCOUNT = 0;
    }
    // A value just past 0 degrees that follows one near 360 reads above 360, so that the
    // sidereal times of consecutive moments stay continuous. Only this moment's own value is
    // ever raised; taking the other stored value would hand it another moment's time.
    const double other = s.THHIST[current == 1 ? 2 : 1];
    if (other - s.THHIST[current] > 300) {
        s.THETA = s.THETA + 360;
    }
}

void HSEKIKEI(CalcState& s)
{
    const double tc = s.TC;
    const double seconds = (tc * tc * 0.093104 + (tc * 8640184.812866 + 67310.54841)) - std::pow(tc, 3) * 6.2e-6;
    s.RAMEAN = finite((seconds / 3600) * 15);
    s.RAMEAN = reduceAbove360(s.RAMEAN);
}

void KINGSA(CalcState& s)
{
    s.LAMAMP[17] = 0.0048;
    s.LAMAMP[18] = -0.0004;
    s.LAMRATE[17] = 1934;
    s.LAMRATE[18] = 72002;
    s.LAMPHASE[17] = 145;
    s.LAMPHASE[18] = 111;

    double nutation = 0;
    for (int i = 17; i <= 18; ++i) {
        nutation = nutation + s.LAMAMP[i] * std::cos((s.TC * s.LAMRATE[i] + s.LAMPHASE[i]) * s.RAD);
    }
    const double e1 = (nutation - 0.0057) * std::cos(s.EPS * s.RAD);
    const double tl = std::tan(s.LAMBDA * s.RAD);
    const double tm = std::tan(s.RAD * s.RAMEAN);
    const double ce = std::cos(s.EPS * s.RAD);
    const double e2 = checkedDiv(std::atan(checkedDiv(tm - ce * tl, tl * tm * ce + 1)), s.RAD);
    s.EQTIME = finite(4 * (e1 + e2));
}

}  // namespace horizontab
