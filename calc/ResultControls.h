#pragma once

// The main window's controls that a run reads and fills, named by what they hold. The values
// are the controls' own names, as in the window's control table (ui/MainWindowControls.cpp),
// which is where their place and look are given.

namespace horizontab::controls {

// The five inputs, as typed.
inline constexpr const char* kLongitude = "Text1";
inline constexpr const char* kLatitude = "Text2";
inline constexpr const char* kYear = "Text3";
inline constexpr const char* kMonth = "Text4";
inline constexpr const char* kDay = "Text5";

// The values for 12 h JST of the date.
inline constexpr const char* kJulianDay = "Text6";
inline constexpr const char* kMoonAge = "Text7";
inline constexpr const char* kEclipticLongitude = "Text8";
inline constexpr const char* kDeclination = "Text9";
inline constexpr const char* kEquationOfTime = "Text10";
inline constexpr const char* kSunDistance = "Text20";

// The times, and the sun at the found sunrise and sunset.
inline constexpr const char* kSunriseTime = "Text11";
inline constexpr const char* kSunriseRightAscension = "Text12";
inline constexpr const char* kSunriseHourAngle = "Text13";
inline constexpr const char* kSunriseSiderealTime = "Text14";
inline constexpr const char* kTransitTime = "Text15";
inline constexpr const char* kSunsetTime = "Text16";
inline constexpr const char* kSunsetRightAscension = "Text17";
inline constexpr const char* kSunsetHourAngle = "Text18";
inline constexpr const char* kSunsetSiderealTime = "Text19";

// The day's highest and lowest hourly altitude, the day and hour of each, and the note on
// the altitude that counts as rising and setting.
inline constexpr const char* kHighestAltitude = "Text21";
inline constexpr const char* kLowestAltitude = "Text22";
inline constexpr const char* kHighestAltitudeHour = "Label32";
inline constexpr const char* kLowestAltitudeHour = "Label33";
inline constexpr const char* kRiseSetAltitudeNote = "Label34";

// The inputs in the order a run reads them.
inline constexpr const char* kInputFields[] = {kLongitude, kLatitude, kYear, kMonth, kDay};

// Every result field, in the order of the window's numbering (Text6 to Text22): the order in
// which they are emptied.
inline constexpr const char* kResultFields[] = {kJulianDay, kMoonAge, kEclipticLongitude, kDeclination,
    kEquationOfTime, kSunriseTime, kSunriseRightAscension, kSunriseHourAngle, kSunriseSiderealTime, kTransitTime,
    kSunsetTime, kSunsetRightAscension, kSunsetHourAngle, kSunsetSiderealTime, kSunDistance, kHighestAltitude,
    kLowestAltitude};

// The labels a run writes.
inline constexpr const char* kResultLabels[] = {kHighestAltitudeHour, kLowestAltitudeHour, kRiseSetAltitudeNote};

}  // namespace horizontab::controls
