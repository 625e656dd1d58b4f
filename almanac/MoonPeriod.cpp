#include "almanac/MoonPeriod.h"

#include "almanac/SunDay.h"

namespace horizontab::almanac {

namespace {

// Before the first date far enough back to hold the new moon its first noon's age counts from.
constexpr double kMonthAndMoreDays = 33;

}  // namespace

MoonDayAndPhases computeMoonDayAndPhases(const Observer& observer, const CivilDate& date, MoonAndSun sky)
{
    MoonDayAndPhases moon;
    moon.day = computeMoonDay(observer, date, sky.moonEphemeris());
    moon.noon = sky.stateAt(date, 12);
    const double midnight = ttDaysAtJst(date, 0);
    moon.nextNewMoon = sky.next(PrincipalPhase::NewMoon, midnight);
    moon.nextFullMoon = sky.next(PrincipalPhase::FullMoon, midnight);
    return moon;
}

MoonPeriodSpan moonPeriodSpan(const std::vector<CivilDate>& dates)
{
    if (dates.empty()) {
        return {};
    }
    return {ttDaysAtJst(dates.front(), 0) - kMonthAndMoreDays, ttDaysAtJst(dates.back(), 24) + 1};
}

MoonPeriod computeMoonPeriod(const Observer& observer, const std::vector<CivilDate>& dates, MoonAndSun sky)
{
    MoonPeriod period;
    if (dates.empty()) {
        return period;
    }
    for (const CivilDate& date : dates) {
        checkObserverAndDate(observer, date);
    }
    const MoonPeriodSpan span = moonPeriodSpan(dates);
    const std::vector<PhaseMoment> phases = sky.phasesBetween(span.fromTtDays, span.toTtDays);

    period.rows.reserve(dates.size());
    for (const CivilDate& date : dates) {
        MoonPeriodRow row;
        row.day = computeMoonDay(observer, date, sky.moonEphemeris());
        const double noon = ttDaysAtJst(date, 12);
        const PhaseMoment* lastNewMoon = nullptr;
        for (const PhaseMoment& p : phases) {
            if (p.minute.date == date) {
                row.phase = p;
                period.phases.push_back(p);
            }
            if (p.phase == PrincipalPhase::NewMoon && p.ttDays <= noon) {
                lastNewMoon = &p;
            }
        }
        row.noonAgeDays = lastNewMoon ? noon - lastNewMoon->ttDays : sky.stateAt(date, 12).ageDays;
        period.rows.push_back(std::move(row));
    }
    return period;
}

}  // namespace horizontab::almanac
