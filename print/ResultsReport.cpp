#include "print/ResultsReport.h"

#include "calc/TimeTexts.h"
#include "core/NumberServices.h"

namespace horizontab {

namespace {

constexpr double kFontPoints = 15;
constexpr std::uint32_t kBlack = 0x000000;

// Left edges in character cells: the title, the labels, the sun's values at rise and set,
// and the rise and set times.
constexpr double kTitleColumn = 35;
constexpr double kTitleRow = 4;
constexpr double kLabelColumn = 12;
constexpr double kValueColumn = 13;
constexpr double kTimeColumn = 14;

class ReportWriter {
public:
    explicit ReportWriter(ReportPrinter& printer) : printer_(printer) {}

    void line(double column, std::vector<PrintItem> items)
    {
        printer_.setCurrentX(column);
        printer_.printLine(items);
    }
    void emptyLine() { printer_.printLine({}); }
    // A time the window does not show is not printed either: an empty line stands for it.
    void timeLine(double column, bool shown, const std::string& text)
    {
        if (shown) {
            line(column, {text});
        } else {
            emptyLine();
        }
    }

private:
    ReportPrinter& printer_;
};

// Blanks in front of a time text. (Built up by appending: GCC 12 warns falsely about
// "literal" + std::string.)
std::string indented(std::size_t blanks, const std::string& text)
{
    std::string line(blanks, ' ');
    line += text;
    return line;
}

std::string extremeText(const std::string& altitude, const std::string& when)
{
    return altitude + " ( " + when + " )" + " [1時間区分値]";
}

}  // namespace

std::string reportSunriseText(double hours)
{
    return indented(2, hoursToTimeText(hours));
}

std::string reportSunsetText(double hours)
{
    return indented(1, hoursToTimeText(hours));
}

std::string reportTransitText(double hours)
{
    // Whole hours have a one-character shorter indent, as they always have had on this
    // report; a transit that rounds up to the next hour counts as whole.
    const bool wholeHour = roundToMinute(hours).minute == 0;
    return indented(wholeHour ? 3 : 4, hoursToMinuteText(hours));
}

void printResultsReport(const CalcState& s, ReportPrinter& printer)
{
    printer.setScaleMode(ScaleMode::Characters);
    printer.setFontSize(kFontPoints);
    printer.setForeColor(kBlack);
    printer.setCurrentX(kTitleColumn);
    printer.setCurrentY(kTitleRow);

    // The window shows a sunset only after a finished run, and a sunrise and the transit only
    // when that run found its sunrise; times of an earlier or failed run stay off the paper.
    const bool finished = s.CALCDONE == 1;
    const bool sunriseShown = finished && s.RISEFOUND == 1;

    ReportWriter w(printer);
    printer.printLine({"日の出・日の入り計算"});
    w.emptyLine();
    w.emptyLine();
    w.line(kLabelColumn, {"東経(°)=", s.LON.toText()});
    w.line(kLabelColumn, {"北緯(°)=", s.LAT.toText()});
    w.emptyLine();
    w.line(kLabelColumn, {"計算日"});
    w.line(kLabelColumn, {s.INYEAR.toText(), "年", s.INMONTH.toText(), "月", s.INDAY.toText(), "日"});
    w.emptyLine();
    w.line(kLabelColumn, {"ユリウス日=", s.JDJST});
    w.line(kLabelColumn, {"月齢=", formatNumber(s.MOONAGE, "0.00")});
    w.line(kLabelColumn, {"太陽の視黄経(°)=", s.LAMTXT});
    w.line(kLabelColumn, {"太陽の視赤緯(°)=", s.DELTXT});
    w.line(kLabelColumn, {"均時差(分)=", s.EQTTXT});
    w.line(kLabelColumn, {"太陽距離(天文単位)=", s.DISTTXT});
    w.emptyLine();
    w.line(kLabelColumn, {"※天文値(上記=日本時間正午基準\u3000下記=日の出・日の入り時刻基準)"});
    w.emptyLine();
    w.line(kLabelColumn, {"日の出時刻", "(日本時間)"});
    w.timeLine(kTimeColumn, sunriseShown, reportSunriseText(s.TRISE));
    w.line(kValueColumn, {"出没時角(°)=", s.HARTXT});
    w.line(kValueColumn, {"太陽の視赤経(°)=", s.RARTXT});
    w.line(kValueColumn, {"地方恒星時(°)=", s.THRTXT});
    w.line(kLabelColumn, {"南中時刻"});
    w.timeLine(kLabelColumn, sunriseShown, reportTransitText(s.TTRANSIT));
    w.line(kLabelColumn, {"日の入時刻"});
    w.timeLine(kTimeColumn, finished, reportSunsetText(s.TSET));
    w.line(kValueColumn, {"出没時角(°)=", s.HASTXT});
    w.line(kValueColumn, {"太陽の視赤経(°)=", s.RASTXT});
    w.line(kValueColumn, {"地方恒星時(°)=", s.THSTXT});
    w.emptyLine();
    w.line(kLabelColumn, {"太陽高度最大値(°)=", extremeText(s.HMAXTXT, s.HMAXAT)});
    w.line(kLabelColumn, {"太陽高度最小値(°)=", extremeText(s.HMINTXT, s.HMINAT)});
}

}  // namespace horizontab
