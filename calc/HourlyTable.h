#pragma once

#include "calc/ResultView.h"
#include "core/CalcState.h"

namespace horizontab {

// Fills the list with the header and the 25 whole hours 0 to 24 h JST of the date, then the
// day's highest and lowest hourly altitude with the day and hour of each, and the note on
// the rise/set altitude.
void buildHourlyTable(CalcState& s, ResultView& view);

// Column texts of one hourly line.
std::string siderealTimeColumn(double theta);
std::string altitudeColumn(double altitude);

}  // namespace horizontab
