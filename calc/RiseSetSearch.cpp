#include "calc/RiseSetSearch.h"

#include "calc/SunEvaluation.h"

#include <cmath>

namespace horizontab {

namespace {

// Positive while the sun stands above the rise/set altitude.
double riseSetFunction(CalcState& s, double t)
{
    EVALSUN(s, t);
    s.ALTSINT = s.ALTSIN;
    s.HORSIN = std::sin(s.RAD * s.HORALT);
    return s.ALTSINT - s.HORSIN;
}

// One attempt: halves the bracket [BISB, BISA] until the midpoint is close enough to a root.
// False when no half shows a sign change any more.
bool halveBracket(CalcState& s)
{
    for (int step = 1;; ++step) {
        const double fA = riseSetFunction(s, s.BISA);
        const double fB = riseSetFunction(s, s.BISB);
        s.BISMID = (s.BISA + s.BISB) / 2;
        const double fM = riseSetFunction(s, s.BISMID);
        if (std::fabs(fM) < 0.000001) {
            return true;
        }
        if (s.BISMID == s.BISA || s.BISMID == s.BISB || step >= kMaxHalvingSteps) {
            return false;
        }
        if (fM * fA < 0) {
            s.BISB = s.BISMID;
        } else if (fM * fB < 0) {
            s.BISA = s.BISMID;
        } else {
            return false;
        }
    }
}

}  // namespace

bool searchRiseOrSet(CalcState& s, double t0, std::int16_t& selection, std::int16_t& wide)
{
    for (;;) {
        s.THCOUNT = 0;
        s.THHIST[1] = 180;
        s.THHIST[2] = 180;
        const double halfWidth = wide == 0 ? 0.17 : 2;
        s.BISA = t0 + halfWidth;
        s.BISB = t0 - halfWidth;
        if (halveBracket(s)) {
            return true;
        }
        if (selection == 1) {
            selection = 2;
        } else if (selection == 2 && wide == 0) {
            selection = 1;
            wide = 1;
        } else {
            return false;
        }
    }
}

}  // namespace horizontab
