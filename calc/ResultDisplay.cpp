#include "calc/ResultDisplay.h"

#include "calc/TimeTexts.h"
#include "core/NumberServices.h"

namespace horizontab {

namespace {

constexpr const char* kSixDecimals = "0.000000";

void showKept(ResultView& view, const char* field, std::string& kept, double value)
{
    kept = formatNumber(value, kSixDecimals);
    view.setText(field, kept);
}

}  // namespace

void clearResultFields(ResultView& view)
{
    for (int n = 6; n <= 22; ++n) {
        view.setText("Text" + std::to_string(n), "");
    }
    view.setText("Label32", "");
    view.setText("Label33", "");
    view.clearList();
}

void showNoonGroup(CalcState& s, ResultView& view)
{
    view.setText("Text6", numberText(s.JDJST));
    view.setText("Text7", formatNumber(s.MOONAGE, "0.00"));
    showKept(view, "Text8", s.LAMTXT, s.LAMBDA);
    showKept(view, "Text9", s.DELTXT, s.DELTA);
    showKept(view, "Text10", s.EQTTXT, s.EQTIME);
    showKept(view, "Text20", s.DISTTXT, s.DIST);
}

void showSunriseGroup(CalcState& s, ResultView& view)
{
    showKept(view, "Text12", s.RARTXT, s.RA);
    showKept(view, "Text13", s.HARTXT, s.RISESEL == 1 ? s.HA1 : s.HA2);
    showKept(view, "Text14", s.THRTXT, s.THETA);
    view.setText("Text11", hoursToTimeText(s.TRISE));
}

void showSunsetGroup(CalcState& s, ResultView& view)
{
    showKept(view, "Text17", s.RASTXT, s.RA);
    showKept(view, "Text18", s.HASTXT, s.SETSEL == 1 ? s.HA1 : s.HA2);
    showKept(view, "Text19", s.THSTXT, s.THETA);
}

}  // namespace horizontab
