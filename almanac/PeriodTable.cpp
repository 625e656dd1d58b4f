#include "almanac/PeriodTable.h"

#include <algorithm>
#include <future>

namespace horizontab::almanac {

namespace {

void checkMonth(int month)
{
    if (month < 1 || month > 12) {
        throw AlmanacError{AlmanacError::Code::MonthOutOfRange, 1, 12};
    }
}

// Each term on the row of its date; a term whose date has no row is left out.
void placeTerms(PeriodTable& table, int year, const std::shared_ptr<SunEphemeris>& ephemeris)
{
    for (const SolarTerm& term : solarTermsOfYear(year, ephemeris)) {
        const auto row = std::find_if(table.rows.begin(), table.rows.end(),
            [&](const PeriodRow& r) { return r.day.date == term.date; });
        if (row != table.rows.end()) {
            row->term = term;
        }
    }
}

// The exact places of the sun and the moon that the days of `dates`, their terms and the
// moon's phases need, each worked out once and on both cores: the sun's are the bigger part of
// a year's work, and the sun's days and the moon's phases would otherwise each work them out.
struct PreparedSky {
    std::shared_ptr<SunEphemeris> sun = std::make_shared<SunEphemeris>();
    std::shared_ptr<MoonEphemeris> moon = std::make_shared<MoonEphemeris>();
};

PreparedSky prepareSky(const std::vector<CivilDate>& dates)
{
    PreparedSky sky;
    if (dates.empty()) {
        return sky;
    }
    // A place's day reaches half a day before its date's and a day after it.
    const MoonPeriodSpan span = moonPeriodSpan(dates);
    sky.sun->prepare(std::min(span.fromTtDays, ttDaysAtJst(dates.front(), -12)), span.toTtDays + 1);
    sky.moon->prepare(span.fromTtDays, span.toTtDays);
    return sky;
}

// The moon needs nothing of the sun's days: worked out on a thread of its own meanwhile, with
// copies of the prepared places (an ephemeris is for one thread), it costs no wall time where
// a second core is free.
std::future<MoonPeriod> startMoon(const Observer& observer, const std::vector<CivilDate>& dates, const PreparedSky& sky)
{
    MoonAndSun moonAndSun(std::make_shared<MoonEphemeris>(*sky.moon), std::make_shared<SunEphemeris>(*sky.sun));
    return std::async(std::launch::async,
        [observer, dates, moonAndSun] { return computeMoonPeriod(observer, dates, moonAndSun); });
}

// Each row's moon, the rows being the dates the moon was started for, in order.
void placeMoon(PeriodTable& table, std::future<MoonPeriod>& moonRows)
{
    const MoonPeriod moon = moonRows.get();
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        table.rows[i].moon = moon.rows[i];
    }
}

}  // namespace

std::vector<CivilDate> datesOf(const Period& period)
{
    if (period.month) {
        checkMonth(*period.month);
    }
    const CivilDate first{period.year, period.month.value_or(1), 1};
    std::vector<CivilDate> dates;
    for (CivilDate d = first; d.year == first.year && (!period.month || d.month == first.month);
         d = addDays(d, 1)) {
        dates.push_back(d);
    }
    return dates;
}

PeriodTable computePeriodTable(const Observer& observer, const Period& period, const PeriodProgress& progress)
{
    const std::vector<CivilDate> dates = datesOf(period);
    const PreparedSky sky = prepareSky(dates);
    std::future<MoonPeriod> moonRows = startMoon(observer, dates, sky);
    // One ephemeris for every day and the terms.
    const std::shared_ptr<SunEphemeris>& ephemeris = sky.sun;
    PeriodTable table{observer, period, {}};
    table.rows.reserve(dates.size());
    const int total = static_cast<int>(dates.size());
    for (const CivilDate& date : dates) {
        table.rows.push_back(PeriodRow{computeSunDay(observer, date, ephemeris), std::nullopt, {}});
        if (progress && !progress(static_cast<int>(table.rows.size()), total)) {
            return table;
        }
    }

    placeMoon(table, moonRows);
    // A month's table holds only that month's terms; the others find no row.
    placeTerms(table, period.year, ephemeris);
    return table;
}

PeriodTable computeDatesTable(const Observer& observer, const std::vector<CivilDate>& dates)
{
    PeriodTable table{observer, Period{dates.empty() ? kFirstYear : dates.front().year, std::nullopt}, {}};
    const PreparedSky sky = prepareSky(dates);
    std::future<MoonPeriod> moonRows = startMoon(observer, dates, sky);
    const std::shared_ptr<SunEphemeris>& ephemeris = sky.sun;
    table.rows.reserve(dates.size());
    for (const CivilDate& date : dates) {
        table.rows.push_back(PeriodRow{computeSunDay(observer, date, ephemeris), std::nullopt, {}});
    }
    placeMoon(table, moonRows);
    if (!dates.empty()) {
        for (int year = dates.front().year; year <= dates.back().year; ++year) {
            placeTerms(table, year, ephemeris);
        }
    }
    return table;
}

PeriodTable monthOf(const PeriodTable& table, int month)
{
    checkMonth(month);
    PeriodTable result{table.observer, Period{table.period.year, month}, {}};
    std::copy_if(table.rows.begin(), table.rows.end(), std::back_inserter(result.rows),
        [&](const PeriodRow& r) { return r.day.date.month == month; });
    return result;
}

}  // namespace horizontab::almanac
