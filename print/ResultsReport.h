#pragma once

#include "core/CalcState.h"
#include "print/ReportPrinter.h"

#include <string>

namespace horizontab {

// The one-page report of the last run: the set-up and 33 lines, read from the state only.
// The document stays open; whoever started it ends it.
void printResultsReport(const CalcState& s, ReportPrinter& printer);

// The report's time lines, with the leading blanks that line them up under their headings.
std::string reportSunriseText(double hours);
std::string reportTransitText(double hours);
std::string reportSunsetText(double hours);

}  // namespace horizontab
