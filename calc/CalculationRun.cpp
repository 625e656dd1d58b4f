/*
 * Runs one calculation for the button. Command1_Click stops on any empty input; otherwise it
 * empties the results and kept texts, stores the inputs and calls computeRun. computeRun evaluates
 * noon, then searches for sunrise and sunset from the first estimates, writing each group as soon
 * as it is found. It builds the hourly table only after a sunset is found. A RuntimeFailure
 * anywhere inside is caught once, in Command1_Click, and handed to the failure trap.
 */
#include "calc/CalculationRun.h"

#include "calc/FailureTrap.h"
#include "calc/FirstEstimates.h"
#include "calc/HourlyTable.h"
#include "calc/ResultDisplay.h"
#include "calc/RiseSetSearch.h"
#include "calc/RunSetup.h"
#include "calc/SunEvaluation.h"
#include "calc/TimeTexts.h"

#include <array>

namespace horizontab {

namespace {

void showNoRoot(ResultView& view, const char* text)
{
    view.showMessage({text, MessageButtons::Ok, MessageIcon::None, ""});
}

// Steps 4 to 17 of a run; a RuntimeFailure leaves them at once.
void computeRun(CalcState& s, ResultView& view)
{
    prepareRun(s);
    EVALSUN(s, 12);
    const RiseSetEstimates estimates = firstEstimates(s);
    showNoonGroup(s, view);

    s.RISEWIDE = 0;
    s.SETWIDE = 0;
    if (searchRiseOrSet(s, estimates.rise, s.RISESEL, s.RISEWIDE)) {
        s.TRISE = s.JSTHOUR;
        s.RISEFOUND = 1;
        showSunriseGroup(s, view);
    } else {
        showNoRoot(view, "解がありません(日の出計算)");
    }

    // Without a sunset the run ends here, so no transit, no table and no CALCDONE.
    if (!searchRiseOrSet(s, estimates.set, s.SETSEL, s.SETWIDE)) {
        showNoRoot(view, "解がありません(日の入り計算)");
        return;
    }
    s.TSET = s.JSTHOUR;
    showSunsetGroup(s, view);

    // Without this run's sunrise there is no transit to form: TRISE would be another day's.
    if (s.RISEFOUND == 1) {
        // The transit is the midpoint of rise and set; for example, 5.5 h and 17.9 h give 11.7 h.
        s.TTRANSIT = (s.TSET + s.TRISE) / 2;
        view.setText("Text15", hoursToMinuteText(s.TTRANSIT));
    }
    view.setText("Text16", hoursToTimeText(s.TSET));

    buildHourlyTable(s, view);
    s.CALCDONE = 1;
}

}  // namespace

void Command1_Click(CalcState& s, ResultView& view)
{
    std::array<std::string, 5> inputs;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        inputs[i] = view.inputText("Text" + std::to_string(i + 1));
        // Returning before anything is cleared leaves the last results on screen.
        if (inputs[i].empty()) {
            return;
        }
    }

    clearResultFields(view);
    s.CALCDONE = 0;
    s.RISEFOUND = 0;
    s.HARTXT.clear();
    s.RARTXT.clear();
    s.THRTXT.clear();
    s.HASTXT.clear();
    s.RASTXT.clear();
    s.THSTXT.clear();

    s.LON = inputs[0];
    s.LAT = inputs[1];
    s.INYEAR = inputs[2];
    s.INMONTH = inputs[3];
    s.INDAY = inputs[4];

    try {
        computeRun(s, view);
    } catch (const RuntimeFailure&) {
        reportRunFailure(s, view);
    }
}

}  // namespace horizontab
