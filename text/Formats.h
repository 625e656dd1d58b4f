#pragma once

// Dates, clock times, angles and durations as the day window, the 年間表, the printouts and
// the command line write them. Each name says its format.

#include "almanac/SunDay.h"

#include <QString>

namespace horizontab::text {

using almanac::CivilDate;

QString twoDigits(int n);                        // 07
QString weekdayKanji(const CivilDate& date);     // 水
QString isoDate(const CivilDate& date);          // 2024-03-20
QString monthDaySlash(const CivilDate& date);    // 3/20
QString monthDayKanji(const CivilDate& date);    // 3月20日
QString yearMonthDayKanji(const CivilDate& date);  // 2024年3月20日
QString dateKanji(const CivilDate& date);        // 2024年3月20日（水）

// Moments, given in hours from 0 h JST of `date` (below 0 or past 24 for another date), with
// the seconds cut as the main window cuts them. A moment whose JST date falls outside the
// years 1 to 9999 reads outsideYearsMark() (text/SunWords.h) in every format.
QString clockHms(const CivilDate& date, double hours);         // 05:45:12, "3/21 05:45:12"
QString clockHmsIsoDate(const CivilDate& date, double hours);  // 05:45:12, "2024-03-21 05:45:12"
QString isoDateTime(const CivilDate& date, double hours);      // 2024-03-20T05:45:12+09:00
QString clockKanjiHms(const CivilDate& date, double hours);    // 5時45分12秒, "3時05分12秒（3月21日）"
QString clockKanjiHm(const CivilDate& date, double hours);     // 11時49分, rounded to the minute
QString clockShortHm(const CivilDate& date, double hours);     // 5:45, "3:05（3/21）", minutes cut
QString clockHms(const almanac::ClockTime& time);              // 05:45:12, the clock alone
// The clock hour of a whole hour from 0 h of the date: 25 -> 1, -1 -> 23.
int clockHour(double wholeHours);

QString degreesOneDecimal(double degrees);   // 54.6, never -0.0
QString degreesSign(double degrees);         // 54.6°
QString azimuthOneDecimal(double degrees);   // folded into 0.0 to 359.9 first: 359.97 -> 0.0
QString azimuthSign(double degrees);         // 123.4°

// A length of time cut to whole seconds, as every time the program shows is.
struct DurationParts {
    long hours;
    int minutes;
    int seconds;
};
DurationParts durationParts(double hours);
QString durationHms(double hours);    // 12:08:12
QString durationKanji(double hours);  // 12時間08分12秒

// "東経 139.74°　北緯 35.66°", with 西経 and 南緯 for negative values.
QString coordinatesText(double longitude, double latitude);
// "東京　東経 139.74°　北緯 35.66°　標高 0 m"; without a name it starts at the coordinates.
QString placeLine(const QString& placeName, const almanac::Observer& observer);
// "新宿区（東京都）　東経 139.69°　北緯 35.69°"; the coordinates alone without a name.
QString placeWithCoordinates(const QString& placeName, double longitude, double latitude);

}  // namespace horizontab::text
