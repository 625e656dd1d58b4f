#pragma once

#include "calc/ResultView.h"
#include "core/CalcState.h"

namespace horizontab {

// Empties every result field in the order of their numbers, the day-and-hour captions of the
// highest and lowest altitude and the hourly list: what both a new run and the clear button
// do to the window. The note on the rise/set altitude stays.
void clearResultFields(ResultView& view);

// The values for 12 h JST: Julian day, moon age, ecliptic longitude, declination, equation
// of time and distance, in that order, with their kept texts written just before each field.
void showNoonGroup(CalcState& s, ResultView& view);

// The values at the found sunrise: right ascension, hour angle, sidereal time, then the time.
void showSunriseGroup(CalcState& s, ResultView& view);

// The values at the found sunset: right ascension, hour angle, sidereal time. The time
// follows the transit.
void showSunsetGroup(CalcState& s, ResultView& view);

}  // namespace horizontab
