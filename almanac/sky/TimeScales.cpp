#include "almanac/sky/TimeScales.h"

#include "almanac/sky/DeltaT.h"
#include "almanac/sky/LeapSeconds.h"

#include <cmath>
#include <optional>

namespace horizontab::almanac {

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kJulianDateOfUnixEpoch = 2440587.5;
constexpr double kTtMinusTaiSeconds = 32.184;
// 0 h UTC of the first day on which UT1 − UTC is no longer known.
const double kEndOfKnownUt1 =
    kJulianDateOfUnixEpoch + static_cast<double>(daysSinceUnixEpoch({kLastObservedDeltaTYear, 1, 1}));

double deltaTDays(double ut1Day1, double ut1Day2)
{
    return deltaTSeconds(decimalYearOf(ut1Day1, ut1Day2)) / kSecondsPerDay;
}

// 0 h UTC of `date`; 0 h JST of it lies kJstHoursAheadOfUtc hours earlier.
double midnightUtc(const CivilDate& date)
{
    return kJulianDateOfUnixEpoch + static_cast<double>(daysSinceUnixEpoch(date));
}

// TT − UTC in days at a UTC Julian date where civil time keeps step with atomic time.
std::optional<double> ttMinusUtcDays(double utcJulianDate)
{
    if (!(utcJulianDate < kEndOfKnownUt1)) {
        return std::nullopt;
    }
    const std::optional<int> leap = taiMinusUtcSeconds(utcJulianDate);
    if (!leap) {
        return std::nullopt;
    }
    return (kTtMinusTaiSeconds + *leap) / kSecondsPerDay;
}

SkyInstant instantAtUtc(double utcDay1, double utcDay2)
{
    if (const std::optional<double> ahead = ttMinusUtcDays(utcDay1 + utcDay2)) {
        return instantAtTt(utcDay1, utcDay2 + *ahead);
    }
    return instantAtUt1(utcDay1, utcDay2);
}

// The instant's UTC Julian date minus `day1`, in days: kept small so that a second keeps its
// precision.
double utcSince(const SkyInstant& instant, double day1)
{
    const double tt = (instant.ttDay1 - day1) + instant.ttDay2;
    // TAI − UTC is read at the UTC moment, found from TT by a first guess and one more step: a
    // leap second changes it by one second, far less than a day.
    std::optional<double> ahead = ttMinusUtcDays(day1 + tt - 70 / kSecondsPerDay);
    if (ahead) {
        ahead = ttMinusUtcDays(day1 + tt - *ahead);
    }
    if (ahead) {
        return tt - *ahead;
    }
    return (instant.ut1Day1 - day1) + instant.ut1Day2;
}

}  // namespace

SkyInstant instantAtUt1(double ut1Day1, double ut1Day2)
{
    return {ut1Day1, ut1Day2, ut1Day1, ut1Day2 + deltaTDays(ut1Day1, ut1Day2)};
}

SkyInstant instantAtJst(const CivilDate& date, double hours)
{
    return instantAtUtc(midnightUtc(date), (hours - kJstHoursAheadOfUtc) / 24);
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
    return utcSince(instant, midnightUtc(date)) * 24 + kJstHoursAheadOfUtc;
}

CivilDate jstDateOf(const SkyInstant& instant)
{
    const double jstDays = utcSince(instant, kJulianDateOfUnixEpoch) + kJstHoursAheadOfUtc / 24;
    return addDays({1970, 1, 1}, static_cast<int>(std::floor(jstDays)));
}

double ut1MinusUtcSeconds(double utcJulianDate)
{
    const std::optional<double> ahead = ttMinusUtcDays(utcJulianDate);
    if (!ahead) {
        return 0;
    }
    const SkyInstant instant = instantAtUtc(utcJulianDate, 0);
    return ((instant.ut1Day1 - utcJulianDate) + instant.ut1Day2) * kSecondsPerDay;
}

}  // namespace horizontab::almanac
