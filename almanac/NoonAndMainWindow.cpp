/*
 * Runs the noon evaluation, then the sunrise and sunset searches, on one CalcState. Each step
 * reads what the step before left in that state, so evaluateNoon must come first.
 */
#include "almanac/NoonAndMainWindow.h"

#include "almanac/SunModel.h"
#include "calc/FirstEstimates.h"
#include "calc/RiseSetSearch.h"
#include "calc/SunEvaluation.h"

namespace horizontab::almanac {

NoonValues evaluateNoon(CalcState& s)
{
    NoonValues noon;
    try {
        EVALSUN(s, 12);
        // Set only once EVALSUN returns. On the fallback the flag stays false, but the transit
        // estimate and HORALT are still read from the state.
        noon.hourAngleKnown = true;
    } catch (const RuntimeFailure&) {
        evaluateSunWithoutHourAngle(s, 12);
    }
    noon.transitEstimate = transitEstimate(s);
    noon.horizonAltitude = s.HORALT;
    return noon;
}

namespace {

MainWindowEvent eventAtFoundTime(const CalcState& s)
{
    // Reads JSTHOUR and the hour angle s.THETA − s.RA as the search just left them, so it is
    // called straight after each successful search.
    return {s.JSTHOUR, azimuthDegrees(s.LAT.toNumber(), s.DELTA, s.THETA - s.RA)};
}

}  // namespace

MainWindowRiseSet searchAsMainWindow(CalcState& s)
{
    const RiseSetEstimates estimates = firstEstimates(s);
    MainWindowRiseSet found;
    s.RISEWIDE = 0;
    s.SETWIDE = 0;
    try {
        if (searchRiseOrSet(s, estimates.rise, s.RISESEL, s.RISEWIDE)) {
            found.sunrise = eventAtFoundTime(s);
        }
        if (searchRiseOrSet(s, estimates.set, s.SETSEL, s.SETWIDE)) {
            found.sunset = eventAtFoundTime(s);
        }
    } catch (const RuntimeFailure&) {
        // The run's failure trap takes over here; a sunrise shown before it stays shown.
    }
    return found;
}

}  // namespace horizontab::almanac
