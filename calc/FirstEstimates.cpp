/*
 * Forms the run's first estimates in hours JST from the noon EQTIME and H0 and the typed
 * longitude; for example, EQTIME 0 and LON 135 give a transit of 12.
 */
#include "calc/FirstEstimates.h"

#include "core/NumberServices.h"

namespace horizontab {

double transitEstimate(const CalcState& s)
{
    const double lon = s.LON.toNumber();
    return finite((15 * ((9 - s.EQTIME / 60) + 12) - lon) / 15);
}

RiseSetEstimates firstEstimates(const CalcState& s)
{
    const double lon = s.LON.toNumber();
    return {finite((-s.H0 + 15 * ((9 - s.EQTIME / 60) + 12) - lon) / 15),
        finite((s.H0 + 15 * ((9 - s.EQTIME / 60) + 12) - lon) / 15)};
}

}  // namespace horizontab
