#include "print/ResultsReport.h"

#include "calc/TimeTexts.h"
#include "core/NumberServices.h"

#include <cassert>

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

// Prints the report's lines by their numbers: a line left out comes out empty.
class ReportWriter {
public:
    explicit ReportWriter(ReportPrinter& printer) : printer_(printer) {}

    // The title, at the position the set-up gave.
    void title(const std::string& text)
    {
        emptyLinesBefore(ReportLineNumber::Title);
        printer_.printLine({text});
        ++printed_;
    }
    void line(ReportLineNumber number, double column, std::vector<PrintItem> items)
    {
        emptyLinesBefore(number);
        printer_.setCurrentX(column);
        printer_.printLine(items);
        ++printed_;
    }
    // A time the window does not show is not printed either: its line stays empty.
    void timeLine(ReportLineNumber number, double column, bool shown, const std::string& text)
    {
        if (shown) {
            line(number, column, {text});
        } else {
            emptyLinesBefore(number);
            emptyLine();
        }
    }

private:
    void emptyLine()
    {
        printer_.printLine({});
        ++printed_;
    }
    // Lines go down the page in order; each number is printed once.
    void emptyLinesBefore(ReportLineNumber number)
    {
        assert(printed_ < static_cast<int>(number));
        while (printed_ + 1 < static_cast<int>(number)) {
            emptyLine();
        }
    }

    ReportPrinter& printer_;
    int printed_ = 0;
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

    using enum ReportLineNumber;
    ReportWriter w(printer);
    w.title("日の出・日の入り計算");
    w.line(Longitude, kLabelColumn, {"東経(°)=", s.LON.toText()});
    w.line(Latitude, kLabelColumn, {"北緯(°)=", s.LAT.toText()});
    w.line(DateHeading, kLabelColumn, {"計算日"});
    w.line(Date, kLabelColumn, {s.INYEAR.toText(), "年", s.INMONTH.toText(), "月", s.INDAY.toText(), "日"});
    w.line(JulianDay, kLabelColumn, {"ユリウス日=", s.JDJST});
    w.line(MoonAge, kLabelColumn, {"月齢=", formatNumber(s.MOONAGE, "0.00")});
    w.line(EclipticLongitude, kLabelColumn, {"太陽の視黄経(°)=", s.LAMTXT});
    w.line(Declination, kLabelColumn, {"太陽の視赤緯(°)=", s.DELTXT});
    w.line(EquationOfTime, kLabelColumn, {"均時差(分)=", s.EQTTXT});
    w.line(Distance, kLabelColumn, {"太陽距離(天文単位)=", s.DISTTXT});
    w.line(AstronomicalNote, kLabelColumn, {"※天文値(上記=日本時間正午基準\u3000下記=日の出・日の入り時刻基準)"});
    w.line(SunriseHeading, kLabelColumn, {"日の出時刻", "(日本時間)"});
    w.timeLine(SunriseTime, kTimeColumn, sunriseShown, reportSunriseText(s.TRISE));
    w.line(SunriseHourAngle, kValueColumn, {"出没時角(°)=", s.HARTXT});
    w.line(SunriseRightAscension, kValueColumn, {"太陽の視赤経(°)=", s.RARTXT});
    w.line(SunriseSiderealTime, kValueColumn, {"地方恒星時(°)=", s.THRTXT});
    w.line(TransitHeading, kLabelColumn, {"南中時刻"});
    w.timeLine(TransitTime, kLabelColumn, sunriseShown, reportTransitText(s.TTRANSIT));
    w.line(SunsetHeading, kLabelColumn, {"日の入時刻"});
    w.timeLine(SunsetTime, kTimeColumn, finished, reportSunsetText(s.TSET));
    w.line(SunsetHourAngle, kValueColumn, {"出没時角(°)=", s.HASTXT});
    w.line(SunsetRightAscension, kValueColumn, {"太陽の視赤経(°)=", s.RASTXT});
    w.line(SunsetSiderealTime, kValueColumn, {"地方恒星時(°)=", s.THSTXT});
    w.line(HighestAltitude, kLabelColumn, {"太陽高度最大値(°)=", extremeText(s.HMAXTXT, s.HMAXAT)});
    w.line(LowestAltitude, kLabelColumn, {"太陽高度最小値(°)=", extremeText(s.HMINTXT, s.HMINAT)});
}

}  // namespace horizontab
