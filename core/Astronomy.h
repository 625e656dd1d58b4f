#pragma once

#include "core/CalcState.h"

namespace horizontab {

// The astronomical procedures. Each reads its inputs from the state and writes its results
// back; a RuntimeFailure ends it at once, leaving the slots written before it changed.

// Julian day of the entered date at 12 h UT: INYEAR, INMONTH, INDAY -> JD.
void JULIAND(CalcState& s);
// JST month, day and time texts of the Julian date JDIN: -> OUTMONTH, OUTDAY, SECSTR,
// DATESTR, TIMESTR.
void JULTOYMD(CalcState& s);
// Julian day, moon's age and the sun's apparent ecliptic longitude LAMBDA for T.
void ALPHA(CalcState& s);
// Obliquity of the ecliptic EPS for T.
void IPSHI(CalcState& s);
// Apparent declination DELTA.
void SEKII(CalcState& s);
// Apparent right ascension RA.
void SEKIKEI(CalcState& s);
// Local sidereal time THETA at JSTHOUR, kept continuous across 360 degrees.
void KOSEIG(CalcState& s);
// Right ascension of the mean sun RAMEAN.
void HSEKIKEI(CalcState& s);
// Equation of time EQTIME in minutes.
void KINGSA(CalcState& s);
// Distance DIST in astronomical units.
void SUNR(CalcState& s);
// Altitude of the sun's centre at rising and setting, HORALT.
void SUNK(CalcState& s);
// Hour angle of rising and setting: H0, HA1, HA2.
void GKAKU(CalcState& s);
// Altitude ALT and its sine ALTSIN.
void SUNH(CalcState& s);

// Arcsine and arccosine through the arctangent, answering exactly -1 and +1 directly, as
// every procedure of the calculation forms them. Both work in radians.
double arcsineViaArctan(double x, double pi);
double arccosineViaArctan(double x, double pi);

}  // namespace horizontab
