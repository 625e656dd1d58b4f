#pragma once

#include "core/CalcState.h"

namespace horizontab {

// The run's first estimates, in hours JST, from the noon values of EVALSUN(12).
struct RiseSetEstimates {
    double rise;
    double set;
};

// The transit estimate 21 h - EQTIME/60 - LON/15: noon at the 135-degree meridian of JST,
// moved by the equation of time and the longitude. Needs only EQTIME, so it exists on days
// when the sun never reaches the horizon. The place's day is the 24 hours centred on it.
double transitEstimate(const CalcState& s);

// The transit estimate less and plus the rise/set hour angle H0 in hours, each formed in the
// run's own order of operations (not as transitEstimate -/+ H0/15, which rounds otherwise).
RiseSetEstimates firstEstimates(const CalcState& s);

}  // namespace horizontab
