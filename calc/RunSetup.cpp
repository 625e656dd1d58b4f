#include "calc/RunSetup.h"

#include "core/Astronomy.h"
#include "core/NumberServices.h"

#include <cmath>

namespace horizontab {

namespace {

constexpr double kJ2000AtJstMidnightOffset = 2451545.875;

}  // namespace

void prepareRun(CalcState& s)
{
    s.RISESEL = 1;
    s.SETSEL = 1;
    // This PI, not the literals of the ecliptic longitude and the new moon
    // (core/SolarLongitude.cpp): each formula keeps the value it was written with, and the
    // results depend on it to the last digit.
    s.PI = 4 * std::atan(1.0);
    s.RAD = s.PI / 180;

    const double k = dayCountToJstMidnight(s);
    const double deltaT = deltaTSeconds(s.INYEAR.toNumber());
    s.TBASE = finite((k + deltaT / 86400) / 365.25);
}

double dayCountToJstMidnight(CalcState& s)
{
    JULIAND(s);
    return finite(s.JD - kJ2000AtJstMidnightOffset);
}

double deltaTSeconds(double year)
{
    // Exactly the whole years 2000 to 2004 take the linear rule, by five equality tests on
    // purpose: a year with a fraction between them (2004.5) falls through to 0, and a range
    // test would give it the linear value instead. Years before 2000 take 0 as well; the
    // window only claims to be valid from 2001 on.
    if (year == 2000 || year == 2001 || year == 2002 || year == 2003 || year == 2004) {
        return 0.18 * year - 296.2;
    }
    if (year >= 2005) {
        const double t = year - 2000;
        return finite(62.92 + 0.32217 * t + 0.005589 * (t * t));
    }
    return 0;
}

}  // namespace horizontab
