#pragma once

#include "almanac/MoonDay.h"
#include "almanac/SkyLight.h"
#include "almanac/SunDay.h"
#include "ui/chart/ChartExport.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace horizontab::day {

// The two pictures of one day side by side under a heading with the place, elevation and
// date: what the day window saves and prints.
inline constexpr QSizeF kSheetSize{1120, 500};

// The moon as the window shows it: its points through the day and the pictures that draw them.
struct SheetMoon {
    std::vector<almanac::MoonPoint> points;
    bool onAltitude = false;
    bool onPath = false;
};

void paintDaySheet(QPainter& painter, const QRectF& rect, const almanac::SunDay& day, const almanac::DaySamples& samples,
    const SheetMoon& moon = {});

// The heading of the sheet: "太陽の一日　東経 139.74°　北緯 35.66°　標高 0 m　2024年3月20日（水）".
QString sheetHeading(const almanac::SunDay& day);

// The sheet for saving and printing (ui/chart/ChartExport). It keeps its own copy of the day, so it
// outlasts a change of the window's day.
ChartSheet daySheet(const almanac::SunDay& day, const almanac::DaySamples& samples, const SheetMoon& moon = {});

}  // namespace horizontab::day
