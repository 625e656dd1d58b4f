#include "almanac/SolarTerms.h"

#include "almanac/Angles.h"
#include "almanac/RootFinding.h"
#include "almanac/SunDay.h"
#include "almanac/sky/TimeScales.h"

#include <array>
#include <cmath>

namespace horizontab::almanac {

namespace {

constexpr int kDegreesPerTerm = 15;

constexpr std::array<std::string_view, 24> kTermNames = {
    "春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至", "小暑", "大暑", "立秋", "処暑", "白露",
    "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒", "立春", "雨水", "啓蟄"};

// The sun moves at most about 1.02 degrees a day, so a step of five days can never pass
// over a whole term of 15 degrees: each step holds at most one crossing.
constexpr double kScanStepDays = 5;
// A hundredth of a second: far below the minute the terms are given to.
constexpr double kRootToleranceDays = 0.01 / 86400;
constexpr int kMinutesPerDay = 24 * 60;

int termIndex(double longitude)
{
    return static_cast<int>(std::floor(longitude / kDegreesPerTerm)) % 24;
}

SolarTerm termAt(int year, int longitude, double hours)
{
    // Rounded once: the date and the clock both come from the rounded moment.
    const long long minutes = std::llround(hours * 60);
    const long long day = minutes >= 0 ? minutes / kMinutesPerDay : -((-minutes + kMinutesPerDay - 1) / kMinutesPerDay);
    const long long minuteOfDay = minutes - day * kMinutesPerDay;
    SolarTerm term;
    term.longitude = longitude;
    term.name = solarTermName(longitude);
    term.date = addDays(CivilDate{year, 1, 1}, static_cast<int>(day));
    term.hour = static_cast<int>(minuteOfDay / 60);
    term.minute = static_cast<int>(minuteOfDay % 60);
    term.exactHours = hours;
    return term;
}

}  // namespace

std::string_view solarTermName(int longitude)
{
    return kTermNames.at(static_cast<std::size_t>(longitude / kDegreesPerTerm));
}

std::vector<SolarTerm> solarTermsOfYear(int year, std::shared_ptr<SunEphemeris> ephemeris)
{
    if (year < kFirstYear || year > kLastYear) {
        throw AlmanacError{AlmanacError::Code::YearOutOfRange, kFirstYear, kLastYear};
    }
    const CivilDate newYear{year, 1, 1};
    const auto longitudeAt = [&](double ttDay2) {
        return eclipticLongitude(ephemeris->at(0, ttDay2));
    };
    // From half a minute before the year, whose moment rounds into it, to its end.
    const SkyInstant first = instantAtJst(newYear, -0.5 / 60);
    const SkyInstant last = instantAtJst(CivilDate{year + 1, 1, 1}, 0);
    const double start = first.ttDay1 + first.ttDay2;
    const double end = last.ttDay1 + last.ttDay2;

    std::vector<SolarTerm> terms;
    double a = start;
    int indexAtA = termIndex(longitudeAt(a));
    while (a < end) {
        const double b = std::min(a + kScanStepDays, end);
        const int indexAtB = termIndex(longitudeAt(b));
        if (indexAtB != indexAtA) {
            const int longitude = indexAtB * kDegreesPerTerm;
            const auto offset = [&](double t) { return wrapTo180(longitudeAt(t) - longitude); };
            const double moment = illinoisRoot(offset, a, b, offset(a), offset(b), kRootToleranceDays);
            const SolarTerm term = termAt(year, longitude, jstHoursOf(instantAtTt(0, moment), newYear));
            if (term.date.year == year) {
                terms.push_back(term);
            }
        }
        a = b;
        indexAtA = indexAtB;
    }
    return terms;
}

}  // namespace horizontab::almanac
