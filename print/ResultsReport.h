#pragma once

#include "core/CalcState.h"
#include "print/ReportPrinter.h"

#include <string>

namespace horizontab {

// The report's lines that carry text, numbered from 1 down the page as they are printed
// (print/ResultsReport.cpp); the lines between them are empty.
enum class ReportLineNumber : int {
    Title = 1,
    Longitude = 4,
    Latitude = 5,
    DateHeading = 7,
    Date = 8,
    JulianDay = 10,
    MoonAge = 11,
    EclipticLongitude = 12,
    Declination = 13,
    EquationOfTime = 14,
    Distance = 15,
    AstronomicalNote = 17,
    SunriseHeading = 19,
    SunriseTime = 20,
    SunriseHourAngle = 21,
    SunriseRightAscension = 22,
    SunriseSiderealTime = 23,
    TransitHeading = 24,
    TransitTime = 25,
    SunsetHeading = 26,
    SunsetTime = 27,
    SunsetHourAngle = 28,
    SunsetRightAscension = 29,
    SunsetSiderealTime = 30,
    HighestAltitude = 32,
    LowestAltitude = 33,
};

inline constexpr int kReportLineCount = static_cast<int>(ReportLineNumber::LowestAltitude);

// The one-page report of the last run: the set-up and kReportLineCount lines, read from the
// state only. The document stays open; whoever started it ends it.
void printResultsReport(const CalcState& s, ReportPrinter& printer);

// The report's time lines, with the leading blanks that line them up under their headings.
std::string reportSunriseText(double hours);
std::string reportTransitText(double hours);
std::string reportSunsetText(double hours);

}  // namespace horizontab
