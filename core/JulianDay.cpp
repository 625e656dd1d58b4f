/*
 * Turns the INYEAR, INMONTH and INDAY fields into the day number JD, and turns JDIN back into
 * month, day and time texts joined with 月, 日, 時, 分 and 秒. Each floor passes through finite, so a
 * non-finite value throws RuntimeFailure.
 */
#include "core/Astronomy.h"
#include "core/NumberServices.h"

#include <cmath>

namespace horizontab {

void JULIAND(CalcState& s)
{
    double y = s.INYEAR.toNumber();
    double m = s.INMONTH.toNumber();
    // January and February count as months 13 and 14 of the year before, e.g. February 2024
    // becomes month 14 of 2023, so the leap day ends the counted year.
    if (s.INMONTH.toNumber() < 3) {
        m = s.INMONTH.toNumber() + 12;
        y = y - 1;
    }
    const double jd = intFloor(365.25 * y) - intFloor(y / 100) + intFloor(y / 400)
        + intFloor(30.59 * (m - 2)) + s.INDAY.toNumber() - 678912 + 2400001;
    s.JD = finite(jd);
}

void JULTOYMD(CalcState& s)
{
    const double jj = finite(0.875 + s.JDIN);
    double z = intFloor(jj);

    // Seconds are rounded with carry, so that a whole hour whose double lies a hair before
    // the hour still reads as that hour.
    const double secondsOfDay = (jj - z) * 86400;
    double total = std::floor(secondsOfDay);
    if (secondsOfDay - total >= 0.5) {
        total += 1;
    }
    // A remainder rounded up to a full day carries into the next day: 86399.6 seconds reads 86400,
    // z grows by one and the time becomes 00:00:00.
    if (total == 86400) {
        z = z + 1;
        total = 0;
    }

    const double a = intFloor((z - 1867216.25) / 36524.25);
    const double bigA = (1 + z) + a - intFloor(a * 0.25);
    const double b = bigA + 1524;
    const double c = intFloor(((b - 2439870) - 122.1) / 365.25 + 6680);
    const double d = 365 * c + intFloor(c * 0.25);
    const double e = intFloor((b - d) / 30.6001);
    s.OUTDAY = finite((b - d) - intFloor(e * 30.6001));
    s.OUTMONTH = finite(e - 1);
    // An e of 14 or 15 gives month 13 or 14, which wraps to 1 or 2.
    if (s.OUTMONTH > 12) {
        s.OUTMONTH = s.OUTMONTH - 12;
    }

    // For example, 3725 seconds give 01時02分05秒.
    const double hours = std::floor(total / 3600);
    const double minutes = std::floor(std::fmod(total, 3600) / 60);
    const double seconds = std::fmod(total, 60);
    s.SECSTR = formatNumber(seconds, "00");
    s.DATESTR = formatNumber(s.OUTMONTH, "00") + "月" + formatNumber(s.OUTDAY, "00") + "日";
    s.TIMESTR = formatNumber(hours, "00") + "時" + formatNumber(minutes, "00") + "分" + s.SECSTR + "秒";
}

}  // namespace horizontab
