#pragma once

#include "almanac/PlaceDay.h"
#include "almanac/SunDay.h"

#include <optional>

namespace horizontab::almanac {

// The first date after `day.date`, within a year, whose place's day has a sunset (after a
// midnight sun) or a sunrise (after a polar night). Each following day is judged first by the
// sun's altitude at its lowest or highest, one place a day; only the days that come near the
// rise/set altitude are searched in full.
std::optional<CivilDate> nextPolarChange(const PlaceDay& placeDay, const Observer& observer, PolarState polar);

}  // namespace horizontab::almanac
