#pragma once

#include "calc/ResultView.h"
#include "core/CalcState.h"

namespace horizontab {

// The run's failure trap: shows the noon values again (they need no hour angle) and says
// that sunrise and sunset may not exist. When even that recomputation fails, the inputs
// themselves are at fault and the message names what to mend.
void reportRunFailure(CalcState& s, ResultView& view);

// The message for inputs that cannot be computed at all: the longitude, year, month and
// day fields that are no number, or that the values are too large.
std::string inputProblemText(const CalcState& s);

}  // namespace horizontab
