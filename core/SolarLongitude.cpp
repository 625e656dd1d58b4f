#include "core/Astronomy.h"
#include "core/NumberServices.h"

#include <cmath>

namespace horizontab {

namespace {

struct PeriodicTerm {
    double amplitude;
    double rate;
    double phase;
};

// The 18 periodic terms of the sun's longitude, at indices 1 to 18 of the state's arrays.
constexpr PeriodicTerm kLongitudeTerms[18] = {
    {1.9147, 35999.05, 267.52}, {0.02, 71998.1, 265.1}, {0.002, 32964, 158},
    {0.0018, 19, 159},          {0.0018, 445267, 208},  {0.0015, 45038, 254},
    {0.0013, 22519, 352},       {0.0007, 65929, 45},    {0.0007, 3035, 110},
    {0.0007, 9038, 64},         {0.0006, 33718, 316},   {0.0005, 155, 118},
    {0.0005, 2281, 221},        {0.0004, 29930, 48},    {0.0004, 31557, 161},
    {-0.0048, 35999, 268},      {0.0048, 1934, 145},    {-0.0004, 72002, 111},
};

// Three values of pi meet in one evaluation of the sun, and none may replace another: the
// longitude series turns degrees into radians with 3.141592654 / 180, the new-moon search
// with its factor 0.017453292519943, and every other formula with RAD, from the run's
// PI = 4 atan 1. Each formula keeps the value it was written with and so gives exactly the
// numbers it always gave; made one, they would differ in the last digits.
constexpr double kLongitudeSeriesPi = 3.141592654;
constexpr double kNewMoonRadiansPerDegree = 0.017453292519943;

constexpr double kNewMoonJan2000 = 2451550.09765;
constexpr double kSynodicMonth = 29.530589;

// Julian date of the new moon of the lunation that J falls in: the mean new moon plus its
// two largest periodic corrections.
double newMoonBefore(double j)
{
    const double k = intFloor((j - kNewMoonJan2000) / kSynodicMonth);
    const double tm = k / 1236.85;
    const double s1 = std::sin((201.5643 + 385.8169 * k) * kNewMoonRadiansPerDegree);
    const double s2 = std::sin((2.5534 + 29.1054 * k) * kNewMoonRadiansPerDegree);
    return finite((((kNewMoonJan2000 + kSynodicMonth * k) + 0.0001337 * tm * tm) - 0.4072 * s1) + 0.17241 * s2);
}

}  // namespace

void ALPHA(CalcState& s)
{
    JULIAND(s);
    s.JDN = s.JD;
    s.NEWMOON = newMoonBefore(s.JDN);
    s.MOONAGE = finite((s.JDN - 0.375) - s.NEWMOON);
    if (s.MOONAGE < 0) {
        s.MOONAGE = finite((s.JDN - 0.375) - newMoonBefore(s.JDN - 1));
    } else if (s.MOONAGE > 29.53) {
        s.MOONAGE = finite((s.JDN - 0.375) - newMoonBefore(s.JDN + 1));
    }
    s.JDJST = finite(s.JDN - 0.375);

    s.TC = finite(s.T / 100);
    for (int i = 1; i <= 18; ++i) {
        s.LAMAMP[i] = kLongitudeTerms[i - 1].amplitude;
        s.LAMRATE[i] = kLongitudeTerms[i - 1].rate;
        s.LAMPHASE[i] = kLongitudeTerms[i - 1].phase;
    }
    s.LAMRAW = 0;
    for (int i = 1; i <= 18; ++i) {
        if (i == 16) {
            continue;  // the one term whose amplitude grows with time, added below
        }
        s.LAMRAW = finite(
            s.LAMAMP[i] * std::cos((s.TC * s.LAMRATE[i] + s.LAMPHASE[i]) * kLongitudeSeriesPi / 180) + s.LAMRAW);
    }
    s.LAMRAW = finite(
        ((s.TC * s.LAMAMP[16]) * std::cos((s.TC * s.LAMRATE[16] + s.LAMPHASE[16]) * kLongitudeSeriesPi / 180) + s.LAMRAW)
        + 36000.7695 * s.TC + 280.4602);
    s.LAMN = finite(s.LAMRAW - intFloor(s.LAMRAW / 360) * 360);
    s.LAMBDA = s.LAMN;
}

}  // namespace horizontab
