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

}  // namespace horizontab
