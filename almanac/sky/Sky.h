#pragma once

// The precise sky, on ERFA (the C edition of the IAU's SOFA library). No Qt.
//
//   DeltaT.h       ΔT = TT − UT1 by year, and its uncertainty
//   TimeScales.h   SkyInstant: a moment as UT1 and TT Julian dates; JST = UT1 + 9 h
//   EarthFrame.h   the frame of date (IAU 2006/2000B), apparent sidereal time, the observer's
//                  position on the WGS84 ellipsoid
//   ApparentPlace.h  a body's apparent geocentric place on the true equator and equinox of date
//   InterpolatedPlaces.h  a body's places between exact ones at equal steps of TT
//   SunPlace.h     the sun's, exact and interpolated (SunEphemeris)
//   MoonPlace.h    the moon's, exact (ERFA's lunar theory) and interpolated (MoonEphemeris)
//   Topocentric.h  ObserverFrame::see: an ApparentPlace at an instant as the observer sees it
//                  (SkyPlace: altitude, azimuth, hour angle, declination, distance)
//   EventFinder.h  the events of any body given as a SkyTrack (hours JST → SkyPlace):
//                  crossings of an altitude that may follow the body's distance, passages of
//                  an hour angle
//   BodySky.h      a body's SkyTrack for an observer and a date; SunSky.h and MoonSky.h
//
// Another body joins by giving its ApparentPlace at a TT date: InterpolatedPlaces and
// BodySky turn that into a SkyTrack, and the event finder does the rest.

#include "almanac/sky/ApparentPlace.h"
#include "almanac/sky/BodySky.h"
#include "almanac/sky/DeltaT.h"
#include "almanac/sky/EarthFrame.h"
#include "almanac/sky/EventFinder.h"
#include "almanac/sky/InterpolatedPlaces.h"
#include "almanac/sky/MoonPlace.h"
#include "almanac/sky/MoonSky.h"
#include "almanac/sky/SunPlace.h"
#include "almanac/sky/SunSky.h"
#include "almanac/sky/TimeScales.h"
#include "almanac/sky/Topocentric.h"
