#pragma once

// The precise sky, on ERFA (the C edition of the IAU's SOFA library). No Qt.
//
//   DeltaT.h       ΔT = TT − UT1 by year, and its uncertainty
//   TimeScales.h   SkyInstant: a moment as UT1 and TT Julian dates; JST = UT1 + 9 h
//   EarthFrame.h   the frame of date (IAU 2006/2000B), apparent sidereal time, the observer's
//                  position on the WGS84 ellipsoid
//   SunPlace.h     ApparentPlace: a body's apparent geocentric place on the true equator and
//                  equinox of date; the sun's, exact and interpolated (SunEphemeris)
//   Topocentric.h  ObserverFrame::see: an ApparentPlace at an instant as the observer sees it
//                  (SkyPlace: altitude, azimuth, hour angle, declination, distance)
//   EventFinder.h  the events of any body given as a SkyTrack (hours JST → SkyPlace):
//                  crossings of an altitude that may follow the body's distance, passages of
//                  an hour angle
//   SunSky.h       the sun's SkyTrack for an observer and a date
//
// Another body joins by giving its ApparentPlace at a TT date: ObserverFrame turns that into
// a SkyTrack, and the event finder does the rest.

#include "almanac/sky/DeltaT.h"
#include "almanac/sky/EarthFrame.h"
#include "almanac/sky/EventFinder.h"
#include "almanac/sky/SunPlace.h"
#include "almanac/sky/SunSky.h"
#include "almanac/sky/TimeScales.h"
#include "almanac/sky/Topocentric.h"
