#pragma once

#include "almanac/MoonPeriod.h"
#include "almanac/SkyLight.h"
#include "almanac/SunDay.h"
#include "ui/chart/ChartExport.h"

#include <QSizeF>
#include <QString>

namespace horizontab::day {

struct SheetMoon;

// An A4 landscape page inside margins of 12 mm, in points: one unit of the page is a point on
// paper, so the lettering's sizes are the printed sizes.
inline constexpr QSizeF kPageSize{773.9, 527.2};

// The day as printed and saved as PDF: the two pictures under their heading across the top of
// the page, and beneath them the window's values in its words: the sun's times, the blue and
// golden hours, the crossing table and the moon, with the window's notes at the foot. Always in
// the light palette, whatever the window shows. It keeps its own copy of the day.
ChartSheet dayPage(const almanac::SunDay& day, const almanac::DaySamples& samples, const almanac::MoonDayAndPhases& moon,
    const QString& placeName, const SheetMoon& sheetMoon);

}  // namespace horizontab::day
