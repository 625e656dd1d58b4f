#pragma once

#include "almanac/SunDay.h"
#include "almanac/SunModel.h"

#include <optional>

namespace horizontab::almanac {

// The first date after `date`, within a year, whose place's day has a sunset (after a
// midnight sun) or a sunrise (after a polar night). `model` is set up for `date` and
// `dayStart` is the start of its place's day. Each following day is judged first by the
// sun's lowest (or highest) altitude of the day from its declination alone, one evaluation
// a day; only a day that comes near the rise/set altitude is searched in full.
std::optional<CivilDate> nextPolarChange(SunModel& model, const Observer& observer, const CivilDate& date,
    PolarState polar, double dayStart, double dip);

}  // namespace horizontab::almanac
