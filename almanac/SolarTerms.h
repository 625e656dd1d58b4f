#pragma once

// The 24 solar terms (二十四節気) of a calendar year: the moments the sun's apparent ecliptic
// longitude of date reaches each multiple of 15 degrees, to the minute as the national
// almanac gives them.

#include "almanac/CivilDate.h"
#include "almanac/sky/SunPlace.h"

#include <memory>
#include <string_view>
#include <vector>

namespace horizontab::almanac {

struct SolarTerm {
    int longitude = 0;      // degrees, a multiple of 15 from 0 (春分) to 345 (啓蟄)
    std::string_view name;  // 春分, 清明, … 啓蟄
    // The JST date and time of the moment rounded to the nearest minute: a moment at
    // 23:59:30 or later is 00:00 of the next day, and belongs to that day.
    CivilDate date;
    int hour = 0;
    int minute = 0;
    double exactHours = 0;  // the moment itself, hours JST from 0 h of 1 January of the year
};

// The name of the term at `longitude` degrees (a multiple of 15 from 0 to 345).
std::string_view solarTermName(int longitude);

// Every term whose rounded moment falls in `year`, in time order: 小寒 first and 冬至 last for
// any year near ours. Throws AlmanacError for a year outside 1 to 9999.
std::vector<SolarTerm> solarTermsOfYear(int year,
    std::shared_ptr<SunEphemeris> ephemeris = std::make_shared<SunEphemeris>());

}  // namespace horizontab::almanac
