/*
 * Builds the hourly list. buildHourlyTable recomputes the Julian day base, then evaluates the sun
 * at each whole hour from 0 to 24. For each hour it writes one aligned line and tracks the highest
 * and lowest altitude. Afterwards it writes those extremes and the rise/set altitude note. The two
 * column helpers pad and sign the texts so the columns line up.
 */
#include "calc/HourlyTable.h"

#include "calc/ResultControls.h"
#include "calc/SunEvaluation.h"
#include "core/Astronomy.h"
#include "core/NumberServices.h"

namespace horizontab {

std::string siderealTimeColumn(double theta)
{
    // Zeros on the right give every sidereal time below 1000 degrees eight characters. Four
    // decimals make the text at least six characters long ("0.0000"), so shorter texts
    // need no case.
    std::string text = formatNumber(theta, "0.0000");
    switch (text.size()) {
    // For example, 45.1234 (seven characters) gets one zero and 5.1234 gets two, while 123.4567
    // stays as it is.
    case 6: text += "00"; break;
    case 7: text += "0"; break;
    default: break;
    }
    return text;
}

std::string altitudeColumn(double altitude)
{
    const std::string text = formatNumber(altitude, "0.0000");
    // A plus sign goes only on values that read back as strictly positive, so zero stays unsigned;
    // 12.3456 becomes "+12.3456".
    return textToNumber(text) > 0 ? "+" + text : text;
}

void buildHourlyTable(CalcState& s, ResultView& view)
{
    JULIAND(s);
    s.JDN = s.JD;
    // Hour h adds h/24 to this base, so hour 6 adds 0.25 day.
    s.JDJST = finite(s.JDN - 0.875);
    const double base = s.JDJST;

    view.addListLine("  ユリウス日 " + std::string(5, ' ') + s.INYEAR.toText() + "年" + std::string(25, ' ')
        + "地方恒星時(°)" + " " + "視赤経(°)" + "   " + "太陽高度(°)");

    // These are overwritten at hour 0; the zeros only give the variables a starting value.
    double highest = 0;
    double lowest = 0;
    int highestHour = 0;
    int lowestHour = 0;
    for (int h = 0; h <= 24; ++h) {
        s.JSTHOUR = h;
        s.JDIN = finite(h / 24.0 + base);
        JULTOYMD(s);
        EVALSUN(s, h);
        const std::string julianDate = formatNumber(s.JDIN, "0.0000");
        s.THHTXT = siderealTimeColumn(s.THETA);
        const std::string rightAscension = formatNumber(s.RA, "0.0000");
        s.ALTHTXT = altitudeColumn(s.ALT);
        view.addListLine(" " + julianDate + "   " + s.DATESTR + "   " + s.TIMESTR + "     " + s.THHTXT
            + std::string(8, ' ') + rightAscension + std::string(8, ' ') + s.ALTHTXT);

        // Hour 0 seeds both extremes, so hour 0 is named whenever no later hour beats it.
        if (h == 0) {
            highest = s.ALT;
            lowest = s.ALT;
        }
        // Strict comparisons: of equal altitudes the earliest hour is named.
        if (s.ALT > highest) {
            highest = s.ALT;
            highestHour = h;
        }
        if (s.ALT < lowest) {
            lowest = s.ALT;
            lowestHour = h;
        }
    }

    const double day = s.INDAY.toNumber();
    s.HMAXTXT = formatNumber(highest, "0.0000");
    view.setText(controls::kHighestAltitude, s.HMAXTXT);
    s.HMAXAT = spacedNumberText(day) + "日" + spacedNumberText(highestHour) + "時";
    view.setText(controls::kHighestAltitudeHour, s.HMAXAT);
    s.HMINTXT = formatNumber(lowest, "0.0000");
    view.setText(controls::kLowestAltitude, s.HMINTXT);
    s.HMINAT = spacedNumberText(day) + "日" + spacedNumberText(lowestHour) + "時";
    view.setText(controls::kLowestAltitudeHour, s.HMINAT);
    view.setText(controls::kRiseSetAltitudeNote, "(太陽高度が1日中 " + formatNumber(s.HORALT, "0.000") + "°未満あるいは以上の場合、日の出日の入りはありません)");
}

}  // namespace horizontab
