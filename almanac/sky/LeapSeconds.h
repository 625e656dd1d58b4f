#pragma once

// TAI − UTC: the whole seconds UTC has been set back against atomic time since 1972, as the
// IERS announces them (Bulletin C; the list ends with the one of 2017-01-01).

#include <optional>

namespace horizontab::almanac {

// TAI − UTC in seconds at a UTC Julian date, or none before 1972-01-01, when UTC did not yet
// step in whole seconds.
std::optional<int> taiMinusUtcSeconds(double utcJulianDate);

}  // namespace horizontab::almanac
