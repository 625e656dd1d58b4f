#pragma once

// A month or a whole year of days at one place: one row per date with exactly the values
// the day window shows for that date, the solar term and the moon's phase that fall on it.

#include "almanac/MoonPeriod.h"
#include "almanac/SolarTerms.h"
#include "almanac/SunDay.h"

#include <functional>
#include <optional>
#include <vector>

namespace horizontab::almanac {

struct Period {
    int year = 2000;
    std::optional<int> month;  // 1 to 12; none for the whole year
    friend bool operator==(const Period&, const Period&) = default;
};

struct PeriodRow {
    SunDay day;                      // computeSunDay(observer, date), nothing changed
    std::optional<SolarTerm> term;   // the term whose moment falls on this date
    MoonPeriodRow moon;              // the moon's day, its 月齢 at noon and the phase on the date
};

struct PeriodTable {
    Observer observer;
    Period period;
    std::vector<PeriodRow> rows;  // one per date, in order
};

// Told after each computed day how many of how many are done; answering false stops the
// computation, which then returns the rows computed so far.
using PeriodProgress = std::function<bool(int done, int total)>;

// The dates of the period, in order.
std::vector<CivilDate> datesOf(const Period& period);

// Every row of the period, the sun's and the moon's. Throws AlmanacError for a month outside
// 1 to 12 and for what computeSunDay refuses.
PeriodTable computePeriodTable(const Observer& observer, const Period& period,
    const PeriodProgress& progress = {});

// One row for each of `dates` (in order, one day apart), with the moon and the solar terms of
// the years they span; the table's period names the first date's year. Throws AlmanacError for what
// computeSunDay refuses.
PeriodTable computeDatesTable(const Observer& observer, const std::vector<CivilDate>& dates);

// The rows of one month taken from a table that holds them, as a table of that month.
PeriodTable monthOf(const PeriodTable& table, int month);

}  // namespace horizontab::almanac
