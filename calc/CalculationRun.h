#pragma once

#include "calc/ResultView.h"
#include "core/CalcState.h"

namespace horizontab {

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
