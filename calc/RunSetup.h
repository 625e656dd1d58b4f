#pragma once

#include "core/CalcState.h"

namespace horizontab {

// Everything a run sets before its first evaluation of the sun: the search selections, PI
// and RAD, and the time argument TBASE of 0 h JST of the date in INYEAR, INMONTH and INDAY.
// The main window's run, the almanac and the tests all start from here, so they evaluate
// the same sun. A RuntimeFailure leaves the state partly set.
void prepareRun(CalcState& s);

// Days from J2000.0 (2000-01-01 12 h) to 0 h JST of the entered date. Taken from the
// Julian day so that the Gregorian century rule holds on every date.
double dayCountToJstMidnight(CalcState& s);

// Terrestrial minus universal time in seconds for the entered year.
double deltaTSeconds(double year);

}  // namespace horizontab
