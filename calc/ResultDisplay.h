#pragma once

#include "calc/ResultView.h"
#include "core/CalcState.h"

namespace horizontab {

// Empties Text6 to Text22 in ascending order, the captions of Label32 and Label33 and the
// hourly list: what both a new run and the clear button do to the window.
void clearResultFields(ResultView& view);

// The values for 12 h JST: Text6, Text7, Text8, Text9, Text10 and Text20, with their kept
// texts written just before each field.
void showNoonGroup(CalcState& s, ResultView& view);

// The values at the found sunrise: Text12, Text13, Text14, then the time in Text11.
void showSunriseGroup(CalcState& s, ResultView& view);

// The values at the found sunset: Text17, Text18, Text19. The time follows the transit.
void showSunsetGroup(CalcState& s, ResultView& view);

}  // namespace horizontab
