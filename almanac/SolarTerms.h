#pragma once

// The 24 solar terms (二十四節気) of a calendar year: the moments the sun's apparent ecliptic
// longitude, as the main window computes it, reaches each multiple of 15 degrees.

#include "almanac/SunDay.h"

#include <string_view>
#include <vector>

namespace horizontab::almanac {

struct SolarTerm {
    int longitude = 0;      // degrees, a multiple of 15 from 0 (春分) to 345 (啓蟄)
    std::string_view name;  // 春分, 清明, … 啓蟄
    CivilDate date;         // the JST date of the moment
    int hour = 0;           // JST, to the nearest minute; never past 23:59 of `date`
    int minute = 0;
};

// The name of the term at `longitude` degrees (a multiple of 15 from 0 to 345).
std::string_view solarTermName(int longitude);

// Every term whose moment falls between 0 h JST of 1 January of `year` and 0 h JST of the
// next 1 January, in time order: 小寒 first and 冬至 last for any year near ours.
std::vector<SolarTerm> solarTermsOfYear(int year);

}  // namespace horizontab::almanac
