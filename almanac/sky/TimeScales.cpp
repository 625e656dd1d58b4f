#include "almanac/sky/TimeScales.h"

#include "almanac/sky/DeltaT.h"

namespace horizontab::almanac {

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kJulianDateOfUnixEpoch = 2440587.5;

double deltaTDays(double ut1Day1, double ut1Day2)
{
    return deltaTSeconds(decimalYearOf(ut1Day1, ut1Day2)) / kSecondsPerDay;
}

double midnightJstAsUt1(const CivilDate& date)
{
    return kJulianDateOfUnixEpoch + static_cast<double>(daysSinceUnixEpoch(date));
}

}  // namespace

SkyInstant instantAtUt1(double ut1Day1, double ut1Day2)
{
    return {ut1Day1, ut1Day2, ut1Day1, ut1Day2 + deltaTDays(ut1Day1, ut1Day2)};
}

SkyInstant instantAtJst(const CivilDate& date, double hours)
{
    return instantAtUt1(midnightJstAsUt1(date), (hours - kJstHoursAheadOfUt1) / 24);
}

SkyInstant instantAtTt(double ttDay1, double ttDay2)
{
    // ΔT changes by well under a millisecond a day: one step from TT's own date is exact.
    double ut1Day2 = ttDay2 - deltaTDays(ttDay1, ttDay2);
    ut1Day2 = ttDay2 - deltaTDays(ttDay1, ut1Day2);
    return {ttDay1, ut1Day2, ttDay1, ttDay2};
}

double jstHoursOf(const SkyInstant& instant, const CivilDate& date)
{
    return ((instant.ut1Day1 - midnightJstAsUt1(date)) + instant.ut1Day2) * 24 + kJstHoursAheadOfUt1;
}

}  // namespace horizontab::almanac
