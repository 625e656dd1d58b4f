/*
 * Writes the groups of run results to the view and empties them again. Each group writes its
 * fields in a fixed order. showKept stores the six-decimal text in the state before writing it, so
 * the kept text and the field hold the same string.
 */
#include "calc/ResultDisplay.h"

#include "calc/ResultControls.h"
#include "calc/TimeTexts.h"
#include "core/NumberServices.h"

namespace horizontab {

namespace {

constexpr const char* kSixDecimals = "0.000000";

// kept is taken by reference, so the caller's CalcState text member receives exactly the string
// written to the field.
void showKept(ResultView& view, const char* field, std::string& kept, double value)
{
    kept = formatNumber(value, kSixDecimals);
    view.setText(field, kept);
}

}  // namespace

void clearResultFields(ResultView& view)
{
    for (const char* field : controls::kResultFields) {
        view.setText(field, "");
    }
    // Only the two captions of the extremes are emptied; the rise/set note label keeps what was
    // last written.
    view.setText(controls::kHighestAltitudeHour, "");
    view.setText(controls::kLowestAltitudeHour, "");
    view.clearList();
}

void showNoonGroup(CalcState& s, ResultView& view)
{
    view.setText(controls::kJulianDay, numberText(s.JDJST));
    view.setText(controls::kMoonAge, formatNumber(s.MOONAGE, "0.00"));
    showKept(view, controls::kEclipticLongitude, s.LAMTXT, s.LAMBDA);
    showKept(view, controls::kDeclination, s.DELTXT, s.DELTA);
    showKept(view, controls::kEquationOfTime, s.EQTTXT, s.EQTIME);
    showKept(view, controls::kSunDistance, s.DISTTXT, s.DIST);
}

void showSunriseGroup(CalcState& s, ResultView& view)
{
    showKept(view, controls::kSunriseRightAscension, s.RARTXT, s.RA);
    // The hour angle shown follows the choice the search ended on: HA1 for selection 1, otherwise
    // HA2.
    showKept(view, controls::kSunriseHourAngle, s.HARTXT, s.RISESEL == 1 ? s.HA1 : s.HA2);
    showKept(view, controls::kSunriseSiderealTime, s.THRTXT, s.THETA);
    view.setText(controls::kSunriseTime, hoursToTimeText(s.TRISE));
}

void showSunsetGroup(CalcState& s, ResultView& view)
{
    showKept(view, controls::kSunsetRightAscension, s.RASTXT, s.RA);
    showKept(view, controls::kSunsetHourAngle, s.HASTXT, s.SETSEL == 1 ? s.HA1 : s.HA2);
    showKept(view, controls::kSunsetSiderealTime, s.THSTXT, s.THETA);
}

}  // namespace horizontab
