#pragma once

// ΔT = TT − UT1, the difference between the uniform time the ephemeris runs on and the time
// the Earth's rotation keeps, in seconds, and how well it is known.

#include <optional>

namespace horizontab::almanac {

// ΔT at a moment given as a decimal year of UT1 (2024.5 is the middle of 2024). Observed
// yearly values from 1620 to the latest year, interpolated; long-term models before and
// after them, joined without a jump.
double deltaTSeconds(double decimalYear);

// The start of the year of the table's last observed value: after it ΔT is a prediction.
inline constexpr int kLastObservedDeltaTYear = 2026;

// One standard uncertainty of deltaTSeconds, in seconds.
double deltaTUncertaintySeconds(double decimalYear);

// The decimal year of a UT1 Julian date given in two parts.
double decimalYearOf(double ut1Day1, double ut1Day2);

// How many minutes, rounded and at least 1, the times of `year` may be off because ΔT is
// not known better; none where its uncertainty stays within a minute all year.
std::optional<int> timesUncertainMinutes(int year);

}  // namespace horizontab::almanac
