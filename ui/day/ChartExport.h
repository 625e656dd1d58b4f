#pragma once

#include "almanac/SunDay.h"
#include "ui/day/DaySamples.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;
class QPrinter;

namespace horizontab::day {

// The two pictures of one day side by side under a heading with the place, elevation and
// date: what the day window saves and prints.
inline constexpr QSizeF kSheetSize{1120, 500};
void paintDaySheet(QPainter& painter, const QRectF& rect, const almanac::SunDay& day, const DaySamples& samples);

// The heading of the sheet: "太陽の一日　東経 139.74°　北緯 35.66°　標高 0 m　2024年3月20日（水）".
QString sheetHeading(const almanac::SunDay& day);

enum class SaveResult { Saved, UnknownFormat, Failed };

// Saves the sheet by the file name's suffix: .png (at twice the sheet's pixels, for sharp
// print-outs), .svg or .pdf (vectors, A4 landscape).
SaveResult saveDaySheet(const QString& path, const almanac::SunDay& day, const DaySamples& samples);

// Prints the sheet on one page, scaled to fit; false when the printer could not start.
bool printDaySheet(QPrinter& printer, const almanac::SunDay& day, const DaySamples& samples);

}  // namespace horizontab::day
