#pragma once

// The core's sun at any moment of one place's date, on a state of the almanac's own.

#include "almanac/Angles.h"
#include "almanac/SunDay.h"
#include "core/CalcState.h"

namespace horizontab::almanac {

// The sun at one moment, as the core's procedures give it.
struct SunSample {
    double hours = 0;
    double declination = 0;      // DELTA, degrees
    double hourAngle = 0;        // THETA - RA, degrees, not reduced
    double horizonAltitude = 0;  // HORALT, degrees
    double altitude = 0;         // ALT: centre, geometric, degrees
};

class SunModel {
public:
    // The run's set-up for the observer's longitude and latitude and the date. Throws
    // RuntimeFailure where the core cannot take them.
    SunModel(const Observer& observer, const CivilDate& date);

    // The sun at `hours` JST of the date (any number of hours, also days ahead). Needs no
    // hour angle of rising, so it holds on days when the sun never reaches the horizon.
    SunSample at(double hours);

    // The state itself, for the main window's own sequence of evaluations.
    CalcState& state() { return s_; }

private:
    CalcState s_;
};

// Azimuth from north through east of a body at declination and hour angle (degrees).
double azimuthDegrees(double latitude, double declination, double hourAngle);

}  // namespace horizontab::almanac
