#pragma once

// The texts of one cell of the period table: as the window shows it and as the CSV file
// writes it. Both come from the same row of plain values.

#include "almanac/PeriodTable.h"
#include "period/PeriodColumns.h"

#include <QString>
#include <QStringList>

namespace horizontab::period {

// The text in the window: "3/20 (水)", "05:45:12", "3/21 01:02:03", "92.4",
// "12:09:18", "春分 12:06", "白夜"; empty where there is no value.
QString displayText(const almanac::PeriodRow& row, const PeriodColumn& column);

// The CSV fields of the cell, one per csvHeaders(column): dates as YYYY-MM-DD, times as
// HH:MM:SS (with the date in front when the moment falls on another JST date than the row),
// angles with one decimal, an empty field where there is no value.
QStringList csvFields(const almanac::PeriodRow& row, const PeriodColumn& column);

// Why a cell is empty, or what a mark in it means; empty when there is nothing to say.
QString cellToolTip(const almanac::PeriodRow& row, const PeriodColumn& column);

// Building blocks, shared with the chart's read-out, the printout and the day window.
QString weekdayName(const almanac::CivilDate& date);  // 月 … 日
QString isoDate(const almanac::CivilDate& date);      // 2024-03-20
QString monthDayText(const almanac::CivilDate& date); // 3/20
// A moment given in hours from 0 h JST of `date` as HH:MM:SS, seconds cut; with "M/D " in
// front when it falls on another date.
QString clockText(const almanac::CivilDate& date, double hours);
QString angleText(double degrees);     // one decimal, never "-0.0"
QString azimuthText(double degrees);   // one decimal, 0.0 to 359.9
QString durationText(double hours);    // HH:MM:SS, the seconds cut
QString twoDigits(int n);              // 07
// A length of time cut to whole seconds, as every time the program shows is.
struct DurationParts {
    long hours;
    int minutes;
    int seconds;
};
DurationParts durationParts(double hours);
QString termName(const almanac::SolarTerm& term);  // 春分
QString termTime(const almanac::SolarTerm& term);  // 12:06
// "南中", or "北中" when the sun culminates north of the zenith.
QString transitName(const std::optional<almanac::Transit>& transit);
// What stands where a day has no transit: at a pole.
QString noTransitReason();
// The warning beside the results of a year whose times ΔT makes uncertain by more than a
// minute; empty for any other year.
QString deltaTWarning(int year);
// "東経 139.74°　北緯 35.66°", with 西経 and 南緯 for negative values.
QString coordinatesText(double longitude, double latitude);
// "東京　東経 139.74°　北緯 35.66°　標高 0 m"; without a name it starts at the coordinates.
QString placeLine(const QString& placeName, const almanac::Observer& observer);

}  // namespace horizontab::period
