#pragma once

// A moment on the two time scales the sky needs: UT1 turns the Earth, TT runs the ephemeris.
// Japan's civil time, in which the national almanac publishes, is UTC + 9 h. From 1972, when
// UTC began to step in whole seconds against atomic time, UTC = TT − 32.184 s − (TAI − UTC),
// so UT1 − UTC is what the ΔT table leaves over: 32.184 s + (TAI − UTC) − ΔT, within a second.
// Before 1972, and after the last observed ΔT where nobody knows UT1 − UTC yet, civil time is
// taken as UT1 + 9 h.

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

inline constexpr double kJstHoursAheadOfUtc = 9;

// `hours` JST from 0 h JST of `date` (any number of hours, also negative or past 24).
SkyInstant instantAtJst(const CivilDate& date, double hours);

// The moment at a UT1 Julian date.
SkyInstant instantAtUt1(double ut1Day1, double ut1Day2);

// The moment at a TT Julian date: UT1 from it through ΔT, which is itself a function of UT1.
SkyInstant instantAtTt(double ttDay1, double ttDay2);

// Hours JST from 0 h JST of `date` of an instant.
double jstHoursOf(const SkyInstant& instant, const CivilDate& date);

// The JST calendar date an instant falls on.
CivilDate jstDateOf(const SkyInstant& instant);

// UT1 − UTC in seconds at a UTC Julian date, as this program takes it: zero before 1972 and
// from the start of kLastObservedDeltaTYear on.
double ut1MinusUtcSeconds(double utcJulianDate);

}  // namespace horizontab::almanac
