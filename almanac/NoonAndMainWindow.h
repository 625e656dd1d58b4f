#pragma once

// The start of every almanac day: the run's noon evaluation and, at zero elevation, the main
// window's own sunrise and sunset searches, in exactly the run's sequence on one state, so
// that a time the main window shows comes out here as the same double.

#include "core/CalcState.h"

#include <optional>

namespace horizontab::almanac {

struct NoonValues {
    bool hourAngleKnown = false;  // EVALSUN(12) succeeded: the main window's searches can run
    double transitEstimate = 12;  // hours JST: the centre of the place's day
    double horizonAltitude = 0;   // HORALT at 12 h JST, degrees
};

// EVALSUN(12) on a state fresh from prepareRun, as the run does; where the sun does not reach
// the horizon that day (GKAKU fails), the noon values without the hour angle. Throws
// RuntimeFailure only where even those cannot be formed.
NoonValues evaluateNoon(CalcState& s);

struct MainWindowEvent {
    double hours;    // TRISE or TSET
    double azimuth;  // of the sun's centre then, degrees from north through east
};

struct MainWindowRiseSet {
    std::optional<MainWindowEvent> sunrise;
    std::optional<MainWindowEvent> sunset;
};

// The run's sunrise search, then its sunset search, from the first estimates, right after a
// successful evaluateNoon on the same state. Where the run would end in its failure trap,
// what it had found until then.
MainWindowRiseSet searchAsMainWindow(CalcState& s);

}  // namespace horizontab::almanac
