#pragma once

// One day at one place as the command line writes it: the JSON object of `day` (and of each
// row of `table --format json`) and the short text of `day --format text`.

#include "almanac/SunDay.h"
#include "cli/Inputs.h"
#include "cli/Json.h"
#include "cli/WindowTexts.h"
#include "text/ZoneClock.h"

#include <QString>

namespace horizontab::cli {

// The five texts the main window would be given for this location and date.
WindowInputs windowInputs(const Location& location, const almanac::CivilDate& date);

// Angles as the JSON writes them: four decimals, rounded half away from zero, never
// "-0.0000"; azimuths folded into 0 to 360.
Json angleJson(double degrees);
Json azimuthJson(double degrees);

// A script's name for a crossing of almanac::kCrossingAltitudes: "civil_dawn", "civil_dusk".
const char* crossingKey(std::size_t index, bool rising);

// {name, lon, lat}: the place's name (null for coordinates) and where it is.
Json placeJson(const Location& location);

// The day's object; "window" only when `window` is given. Its moments on `clock`.
Json dayJson(const Location& location, const almanac::SunDay& day, const WindowTexts* window,
    const text::ZoneClock& clock = {});

// A few lines in Japanese: the place, the date, sunrise, transit, sunset, the day's length
// and the six altitude crossings, like the day window.
QString dayText(const Location& location, const almanac::SunDay& day, const text::ZoneClock& clock = {});

}  // namespace horizontab::cli
