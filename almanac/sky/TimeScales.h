#pragma once

// A moment on the two time scales the sky needs: UT1 turns the Earth, TT runs the ephemeris.
// Japan's civil time is taken as UT1 + 9 h, as the national almanac counts it: leap seconds
// do not enter.

#include "almanac/CivilDate.h"

namespace horizontab::almanac {

// Julian dates in two parts (the sum is the date), as ERFA takes them: the first part whole
// or half days, the second the rest, so that a second keeps its precision.
struct SkyInstant {
    double ut1Day1 = 0;
    double ut1Day2 = 0;
    double ttDay1 = 0;
    double ttDay2 = 0;
};

inline constexpr double kJstHoursAheadOfUt1 = 9;

// `hours` JST from 0 h JST of `date` (any number of hours, also negative or past 24).
SkyInstant instantAtJst(const CivilDate& date, double hours);

// The moment at a UT1 Julian date.
SkyInstant instantAtUt1(double ut1Day1, double ut1Day2);

// The moment at a TT Julian date: UT1 from it through ΔT, which is itself a function of UT1.
SkyInstant instantAtTt(double ttDay1, double ttDay2);

// Hours JST from 0 h JST of `date` of an instant.
double jstHoursOf(const SkyInstant& instant, const CivilDate& date);

}  // namespace horizontab::almanac
