/*
 * Evaluates the sun at hour t. Each call counts itself in sunEvaluations, sets T from TBASE and
 * runs the fixed steps. EVALSUN adds the hour angle and altitude last.
 */
#include "calc/SunEvaluation.h"

#include "core/Astronomy.h"
#include "core/NumberServices.h"

namespace horizontab {

void evaluateSunWithoutHourAngle(CalcState& s, double t)
{
    ++s.sunEvaluations;
    s.T = finite(s.TBASE + (t / 24) / 365.25);
    ALPHA(s);
    s.JSTHOUR = t;
    KOSEIG(s);
    IPSHI(s);
    SEKII(s);
    SEKIKEI(s);
    HSEKIKEI(s);
    KINGSA(s);
    SUNR(s);
    SUNK(s);
}

void EVALSUN(CalcState& s, double t)
{
    evaluateSunWithoutHourAngle(s, t);
    GKAKU(s);
    SUNH(s);
}

}  // namespace horizontab
