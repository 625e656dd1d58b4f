#pragma once

#include "calc/ResultView.h"
#include "calc/RiseSetSearch.h"
#include "core/CalcState.h"

namespace horizontab {

// The most evaluations of the sun one run can make: noon, the sunrise and sunset searches at
// their longest, the 25 hours of the list and the failure trap's noon values.
constexpr long kMaxSunEvaluationsPerRun = 1 + 2 * kMaxSunEvaluationsPerSearch + 25 + 1;

// One calculation run, started by the button "計算": reads the five inputs through the
// view, computes the sun's day and writes every result back through the view and into the
// state. Any run-time failure ends in the run's single failure trap.
void Command1_Click(CalcState& s, ResultView& view);

// Days from J2000.0 (2000-01-01 12 h) to 0 h JST of the entered date. Taken from the
// Julian day so that the Gregorian century rule holds on every date.
double dayCountToJstMidnight(CalcState& s);

// Terrestrial minus universal time in seconds for the entered year.
double deltaTSeconds(double year);

}  // namespace horizontab
