#pragma once

#include "core/CalcState.h"

namespace horizontab {

// The standard evaluation of the sun at hour t JST of the entered date: afterwards LAMBDA,
// DELTA, RA, THETA, EQTIME, DIST, HORALT, H0, HA1, HA2, ALT and ALTSIN describe that moment.
void EVALSUN(CalcState& s, double t);

// The same evaluation without the hour angle and the altitude, which is all the noon values
// need; it succeeds on days when the sun never reaches the horizon.
void evaluateSunWithoutHourAngle(CalcState& s, double t);

}  // namespace horizontab
