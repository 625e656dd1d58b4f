#pragma once

#include "almanac/MoonDay.h"
#include "almanac/SkyLight.h"
#include "almanac/SunDay.h"
#include "ui/chart/ChartExport.h"
#include "ui/chart/ChartStyle.h"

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
    const QString& placeName, const SheetMoon& moon = {}, const chart::ChartPalette& palette = chart::kScreenPalette);

// The window's and the document's title: "太陽の一日 — 新宿区（東京都） 2025年6月21日", without a
// place name "太陽の一日 — 2025年6月21日".
QString dayTitle(const QString& placeName, const almanac::CivilDate& date);

// The heading of the sheet: "太陽の一日　新宿区（東京都）　東経 139.69°　北緯 35.69°　標高 0 m　
// 2025年6月21日（土）", the name left out when there is none.
QString sheetHeading(const almanac::SunDay& day, const QString& placeName);

// The sheet for saving and printing (ui/chart/ChartExport). It keeps its own copy of the day, so it
// outlasts a change of the window's day.
ChartSheet daySheet(const almanac::SunDay& day, const almanac::DaySamples& samples, const QString& placeName,
    const SheetMoon& moon = {}, const chart::ChartPalette& palette = chart::kScreenPalette);

}  // namespace horizontab::day
