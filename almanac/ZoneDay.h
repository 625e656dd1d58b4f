#pragma once

// The sun's day as a time zone's calendar has it: the events between two moments, which may
// be 23, 24 or 25 hours apart and lie far from the place's own day (SunDay), taken from the
// place's days around them.

#include "almanac/SunDay.h"

namespace horizontab::almanac {

// The events of `date` that fall from `start` up to `end`, both in hours from 0 h JST of
// `date`: the first sunrise and crossing upwards, the last sunset and crossing downwards and
// the transit within them; the length of the day between that sunrise and sunset. Midnight
// sun and polar night, the reasons for a missing crossing and the midday values are those of
// the place's day whose middle falls within them. Every moment stays in hours from 0 h JST of
// `date`. Throws AlmanacError for what computeSunDay refuses.
SunDay computeSunDayWithin(const Observer& observer, const CivilDate& date, double start, double end);

}  // namespace horizontab::almanac
