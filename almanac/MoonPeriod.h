#pragma once

// The moon through a run of dates at one place: each date's 月の出・月の入り and 南中, its
// 月齢 at 12:00 JST, and the principal phase whose published minute falls on it.

#include "almanac/MoonDay.h"
#include "almanac/MoonPhases.h"

#include <optional>
#include <vector>

namespace horizontab::almanac {

struct MoonPeriodRow {
    MoonDay day;
    double noonAgeDays = 0;             // 月齢 at 12:00 JST
    std::optional<PhaseMoment> phase;   // by the date of its rounded minute
};

struct MoonPeriod {
    std::vector<MoonPeriodRow> rows;    // one per date, in order
    std::vector<PhaseMoment> phases;    // those whose rounded minute falls on the dates
};

// One date's moon as the day window and `day` give it: the day, the state at 12:00 JST, and
// the next 朔 and 望 from 0 h JST of the date on.
struct MoonDayAndPhases {
    MoonDay day;
    MoonState noon;
    PhaseMoment nextNewMoon;
    PhaseMoment nextFullMoon;
};

// Throws AlmanacError for what computeMoonDay refuses. The sky may be shared with the sun's
// day of the date and with other dates.
MoonDayAndPhases computeMoonDayAndPhases(const Observer& observer, const CivilDate& date, MoonAndSun sky = {});

// `dates` in order, one day apart. Throws AlmanacError for what computeMoonDay refuses. The
// sky may come with its places worked out already (MoonPeriodSpan).
MoonPeriod computeMoonPeriod(const Observer& observer, const std::vector<CivilDate>& dates, MoonAndSun sky = {});

// The moments whose places of the moon and the sun computeMoonPeriod looks at, TT days from
// J2000.0: the phases from a month and more before the first date to a day after the last.
struct MoonPeriodSpan {
    double fromTtDays = 0;
    double toTtDays = 0;
};
MoonPeriodSpan moonPeriodSpan(const std::vector<CivilDate>& dates);

}  // namespace horizontab::almanac
