#pragma once

#include "almanac/SunDay.h"

#include <QString>

namespace horizontab::day {

// The day window's texts for the almanac's plain values. Those that read the same in the
// 年間表 (the transit's name, the coordinates) are the period's (period/PeriodCells.h).

// "5時45分12秒": the moment at `hours` JST from 0 h of `date`, seconds cut as the main
// window cuts them. A moment on another JST date carries that date: "3時05分12秒（3月21日）".
QString clockTimeText(const almanac::CivilDate& date, double hours);
// "11時49分": the main window's rounding to the nearest minute, on the same dates.
QString minuteTimeText(const almanac::CivilDate& date, double hours);
// "5:45" for labels in the pictures, minutes cut; "3:05（3/21）" on another date.
QString shortClockText(const almanac::CivilDate& date, double hours);
// The clock hour of a whole hour from 0 h of the date: 25 -> 1.
int clockHour(double wholeHours);

// "54.6°" to a tenth of a degree; never "-0.0°".
QString angleText(double degrees);
// An azimuth folded into 0 to 360 first, so that 359.97 reads "0.0°".
QString azimuthText(double degrees);
// "12時間08分32秒", seconds cut.
QString durationText(double hours);

// "2024年3月20日（水）" and the short "3月21日".
QString dateText(const almanac::CivilDate& date);
QString monthDayText(const almanac::CivilDate& date);

}  // namespace horizontab::day
