#include "almanac/SolarTerms.h"

#include "calc/RunSetup.h"
#include "calc/TimeTexts.h"
#include "core/Astronomy.h"
#include "core/CalcState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace horizontab::almanac {

namespace {

constexpr int kDegreesPerTerm = 15;

constexpr std::array<std::string_view, 24> kTermNames = {
    "春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至", "小暑", "大暑", "立秋", "処暑", "白露",
    "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒", "立春", "雨水", "啓蟄"};

// The sun moves at most about 1.02 degrees a day, so a step of five days can never pass
// over a whole term of 15 degrees: each step holds at most one crossing.
constexpr double kScanStepHours = 5 * 24;
// A thousandth of a second: far below the minute the terms are given to.
constexpr double kRootToleranceHours = 1.0 / 3600 / 1000;
constexpr int kMaxRootIterations = 100;

// The sun's apparent longitude over one year, through the core's own ALPHA on a state of its
// own, with the time argument of the main window's run for that year.
class ApparentLongitude {
public:
    explicit ApparentLongitude(int year)
    {
        state_.INYEAR = std::to_string(year);
        state_.INMONTH = std::string("1");
        state_.INDAY = std::string("1");
        prepareRun(state_);
    }

    // Degrees, 0 to 360, at `hours` after 0 h JST of 1 January.
    double at(double hours)
    {
        state_.T = state_.TBASE + (hours / 24) / 365.25;
        ALPHA(state_);
        return state_.LAMBDA;
    }

private:
    CalcState state_;
};

// Longitude less the target, folded into -180 to 180 degrees.
double offsetFrom(double longitude, double target)
{
    double d = std::fmod(longitude - target, 360.0);
    if (d < -180) {
        d += 360;
    } else if (d >= 180) {
        d -= 360;
    }
    return d;
}

// The moment in (a, b] at which the longitude reaches `target`, given that it is short of it
// at a and has reached it at b: regula falsi with the Illinois step, which converges about as
// fast as the secant method on this almost straight function and never leaves the bracket.
double crossingBetween(ApparentLongitude& sun, double target, double a, double b)
{
    double fa = offsetFrom(sun.at(a), target);
    double fb = offsetFrom(sun.at(b), target);
    int side = 0;
    for (int i = 0; i < kMaxRootIterations && b - a > kRootToleranceHours; ++i) {
        const double t = b - fb * (b - a) / (fb - fa);
        const double ft = offsetFrom(sun.at(t), target);
        if (ft >= 0) {
            b = t;
            fb = ft;
            if (side == 1) {
                fa /= 2;
            }
            side = 1;
        } else {
            a = t;
            fa = ft;
            if (side == -1) {
                fb /= 2;
            }
            side = -1;
        }
        if (ft == 0) {
            break;
        }
    }
    return b;
}

int termIndex(double longitude)
{
    return static_cast<int>(std::floor(longitude / kDegreesPerTerm)) % 24;
}

SolarTerm termAt(int year, int longitude, double hours)
{
    const double day = std::floor(hours / 24);
    // To the nearest minute, as the main window gives its transit; a moment in the last half
    // minute of a day reads 23:59, since its date is the date the moment falls on.
    HourAndMinute clock = roundToMinute(hours - day * 24);
    if (clock.hour >= 24) {
        clock = {23, 59};
    }
    SolarTerm term;
    term.longitude = longitude;
    term.name = solarTermName(longitude);
    term.date = addDays(CivilDate{year, 1, 1}, static_cast<int>(day));
    term.hour = static_cast<int>(clock.hour);
    term.minute = static_cast<int>(clock.minute);
    return term;
}

int daysInYear(int year)
{
    return isValidDate(CivilDate{year, 2, 29}) ? 366 : 365;
}

}  // namespace

std::string_view solarTermName(int longitude)
{
    return kTermNames.at(static_cast<std::size_t>(longitude / kDegreesPerTerm));
}

std::vector<SolarTerm> solarTermsOfYear(int year)
{
    if (year < kFirstYear || year > kLastYear) {
        throw AlmanacError{AlmanacError::Code::YearOutOfRange, kFirstYear, kLastYear};
    }
    ApparentLongitude sun(year);
    const double end = daysInYear(year) * 24.0;
    std::vector<SolarTerm> terms;
    double a = 0;
    int indexAtA = termIndex(sun.at(a));
    while (a < end) {
        const double b = std::min(a + kScanStepHours, end);
        const int indexAtB = termIndex(sun.at(b));
        if (indexAtB != indexAtA) {
            const int longitude = indexAtB * kDegreesPerTerm;
            const double moment = crossingBetween(sun, longitude, a, b);
            // A moment at the very end is 0 h of the next year's first day: that year's term.
            if (moment < end) {
                terms.push_back(termAt(year, longitude, moment));
            }
        }
        a = b;
        indexAtA = indexAtB;
    }
    return terms;
}

}  // namespace horizontab::almanac
