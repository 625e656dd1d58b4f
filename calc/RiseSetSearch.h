#pragma once

#include "core/CalcState.h"

#include <cstdint>

namespace horizontab {

// Halving steps one search attempt may take before it counts as finding no sign change.
// Ordinary days need fewer than 30; the limit only stops a bracket that has collapsed on a
// jump of the function, which enormous years produce.
constexpr int kMaxHalvingSteps = 200;

// Narrow then wide bracket, each with both hour-angle choices.
constexpr int kSearchAttempts = 4;

// Each halving step evaluates both ends and the midpoint.
constexpr long kMaxSunEvaluationsPerSearch = 3L * kMaxHalvingSteps * kSearchAttempts;

// Bisection for the moment the sun's altitude equals the rise/set altitude, starting from
// the first estimate t0 with up to four attempts (narrow then wide bracket, each with both
// hour-angle choices). `selection` and `wide` are the event's RISESEL/RISEWIDE or
// SETSEL/SETWIDE. On success the state holds the sun at the found time (JSTHOUR).
bool searchRiseOrSet(CalcState& s, double t0, std::int16_t& selection, std::int16_t& wide);

}  // namespace horizontab
