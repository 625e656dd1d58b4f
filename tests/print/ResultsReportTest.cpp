/*
 * GoogleTest checks of printResultsReport: the text of every report line and where it starts. A
 * RecordingPrinter implements ReportPrinter and records the calls. A CalcState, usually from
 * runCalculation on the Tokyo inputs, is printed into it, and the lines are compared with
 * kTokyoReport or with a copy changed through tokyoReportWith. Further tests set CALCDONE and
 * RISEFOUND by hand to see which time lines appear, and call the time and number formatting
 * functions directly.
 */
#include "print/ReportPrinter.h"
#include "print/ResultsReport.h"

#include "RunFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace horizontab {
namespace {

using fixtures::kTokyoInputs;
using fixtures::kTokyoReport;
using fixtures::lineAt;
using fixtures::ReportLine;
using fixtures::runCalculation;
using enum ReportLineNumber;

// Records what the report asks of the printer: the set-up calls before the first line, and
// every line with the horizontal position it was printed at.
class RecordingPrinter : public ReportPrinter {
public:
    void setScaleMode(ScaleMode mode) override
    {
        // Set-up calls are logged as short strings, so a test can compare the whole sequence with
        // one vector.
        log(mode == ScaleMode::Characters ? "scale characters" : "scale twips");
    }
    void setFontSize(double points) override { log("font " + number(points)); }
    void setForeColor(std::uint32_t rgb) override { log("colour " + number(rgb)); }
    // The x set here belongs to the next printed line; printLine takes it and resets it to 0, so a
    // line printed without setCurrentX records x 0.
    void setCurrentX(double x) override
    {
        x_ = x;
        log("x " + number(x));
    }
    void setCurrentY(double y) override
    {
        // Counted on every call, whereas log() keeps only the calls before the first line.
        ++ySettings;
        log("y " + number(y));
    }
    void printLine(const std::vector<PrintItem>& items) override
    {
        // Stores the latest x with the text printLineText builds from the items.
        lines.push_back({x_, printLineText(items)});
        x_ = 0;
    }
    void endDocument() override { ++documentsEnded; }

    std::vector<std::string> setup;
    std::vector<ReportLine> lines;
    int ySettings = 0;
    int documentsEnded = 0;

private:
    static std::string number(double v)
    {
        // Default stream formatting: 15 prints "15" and 0.5 prints "0.5", with at most six
        // significant digits.
        std::ostringstream out;
        out << v;
        return out.str();
    }
    void log(const std::string& call)
    {
        // Once a line is printed, nothing more is logged, so setup holds only what came before the
        // first line.
        if (lines.empty()) {
            setup.push_back(call);
        }
    }
    double x_ = 0;
};

std::vector<ReportLine> reportOf(const CalcState& s)
{
    RecordingPrinter printer;
    printResultsReport(s, printer);
    return printer.lines;
}

// The Tokyo report with some lines replaced.
std::vector<ReportLine> tokyoReportWith(const std::map<ReportLineNumber, ReportLine>& changes)
{
    std::vector<ReportLine> lines = kTokyoReport;
    for (const auto& [number, line] : changes) {
        // ReportLineNumber counts from 1, so line n is element n - 1; at() throws for a number
        // past the report.
        lines.at(static_cast<std::size_t>(number) - 1) = line;
    }
    return lines;
}

CalcState tokyoState()
{
    CalcState s;
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros only work in functions
    // returning void.
    EXPECT_TRUE(runCalculation(s, kTokyoInputs).empty());
    return s;
}

// What a blank report line records: no text at x 0, since printLine resets x.
const ReportLine kEmpty{0, ""};

void expectLines(const std::vector<ReportLine>& actual, const std::vector<ReportLine>& expected)
{
    // Sizes first, so that the loop never reads past either vector; ASSERT ends the test here on a
    // mismatch.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Counts lines from 1 to match ReportLineNumber.
        EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1 << ": |" << actual[i].text << "| at " << actual[i].x;
    }
}

TEST(ResultsReport, PrintsTheTokyoRunLineByLineAtItsPositions)
{
    const CalcState s = tokyoState();
    RecordingPrinter printer;
    printResultsReport(s, printer);

    // Title at character column 35 and row 4 in 15-point type, the same positions
    // QtReportPrinterTest measures in the PDF.
    const std::vector<std::string> setup{"scale characters", "font 15", "colour 0", "x 35", "y 4"};
    EXPECT_EQ(printer.setup, setup);
    expectLines(printer.lines, kTokyoReport);
    // Line breaks alone move down the page, and the caller ends the document.
    EXPECT_EQ(printer.ySettings, 1);
    EXPECT_EQ(printer.documentsEnded, 0);
}

TEST(ResultsReport, AtStartUpPrintsLabelsWithStartValuesAndNoTimes)
{
    // Start-up leaves the date fields empty; the print button copies them in.
    CalcState s;
    s.INYEAR = "";
    s.INMONTH = "";
    s.INDAY = "";
    // A number gets a blank on either side, so the empty Julian day prints as " 0 " after its
    // label.
    expectLines(reportOf(s), tokyoReportWith({
        {Longitude, {12, "東経(°)="}},
        {Latitude, {12, "北緯(°)="}},
        {Date, {12, "年月日"}},
        {JulianDay, {12, "ユリウス日= 0 "}},
        {MoonAge, {12, "月齢=0.00"}},
        {EclipticLongitude, {12, "太陽の視黄経(°)="}},
        {Declination, {12, "太陽の視赤緯(°)="}},
        {EquationOfTime, {12, "均時差(分)="}},
        {Distance, {12, "太陽距離(天文単位)="}},
        {SunriseTime, kEmpty},
        {SunriseHourAngle, {13, "出没時角(°)="}},
        {SunriseRightAscension, {13, "太陽の視赤経(°)="}},
        {SunriseSiderealTime, {13, "地方恒星時(°)="}},
        {TransitTime, kEmpty},
        {SunsetTime, kEmpty},
        {SunsetHourAngle, {13, "出没時角(°)="}},
        {SunsetRightAscension, {13, "太陽の視赤経(°)="}},
        {SunsetSiderealTime, {13, "地方恒星時(°)="}},
        {HighestAltitude, {12, "太陽高度最大値(°)= (  ) [1時間区分値]"}},
        {LowestAltitude, {12, "太陽高度最小値(°)= (  ) [1時間区分値]"}},
    }));
}

TEST(ResultsReport, AfterAFailedSunsetSearchPrintsNoTimesOfThisOrTheEarlierRun)
{
    // At 68° north in late May the sun sets only just after midnight, outside every bracket.
    CalcState s = tokyoState();
    // The inputs are longitude, latitude, year, month and day.
    const auto messages = runCalculation(s, {"139.74", "68", "2024", "5", "25"});
    ASSERT_EQ(messages, std::vector<std::string>{"解がありません(日の入り計算)"});
    // CALCDONE 0 with RISEFOUND 1: the sunrise search succeeded and the sunset search failed.
    ASSERT_EQ(s.CALCDONE, 0);
    ASSERT_EQ(s.RISEFOUND, 1);

    const std::vector<ReportLine> lines = reportOf(s);
    // The report still has all kReportLineCount lines; missing times appear as empty lines, not
    // dropped ones.
    ASSERT_EQ(lines.size(), std::size_t{kReportLineCount});
    EXPECT_EQ(lineAt(lines, Date), (ReportLine{12, "2024年5月25日"}));
    EXPECT_EQ(lineAt(lines, SunriseTime), kEmpty);
    EXPECT_EQ(lineAt(lines, TransitTime), kEmpty);
    EXPECT_EQ(lineAt(lines, SunsetTime), kEmpty);
    // The sunrise group was found and shown; the sunset group was emptied at the start.
    EXPECT_NE(lineAt(lines, SunriseHourAngle).text, "出没時角(°)=");
    EXPECT_EQ(lineAt(lines, SunsetHourAngle), (ReportLine{13, "出没時角(°)="}));
    EXPECT_EQ(lineAt(lines, SunsetSiderealTime), (ReportLine{13, "地方恒星時(°)="}));
}

TEST(ResultsReport, AfterAFailedSunriseSearchPrintsOnlyTheSunset)
{
    // At 67° south in January the sun rises just after midnight, outside every bracket.
    CalcState s = tokyoState();
    const auto messages = runCalculation(s, {"139.74", "-67", "2024", "1", "10"});
    ASSERT_EQ(messages, std::vector<std::string>{"解がありません(日の出計算)"});
    // The run still counts as done, so the sunset time prints while the sunrise and transit lines
    // stay empty.
    ASSERT_EQ(s.CALCDONE, 1);

    const std::vector<ReportLine> lines = reportOf(s);
    ASSERT_EQ(lines.size(), std::size_t{kReportLineCount});
    EXPECT_EQ(lineAt(lines, SunriseTime), kEmpty);
    EXPECT_EQ(lineAt(lines, SunriseHourAngle), (ReportLine{13, "出没時角(°)="}));
    EXPECT_EQ(lineAt(lines, TransitTime), kEmpty);
    EXPECT_EQ(lineAt(lines, SunsetTime), (ReportLine{14, reportSunsetText(s.TSET)}));
}

TEST(ResultsReport, TimeLinesFollowWhatTheWindowShows)
{
    // Times whose seconds or minutes are 10 and more as well as below 10: whether a time is
    // printed depends on the run alone.
    struct Case {
        std::int16_t calcDone;
        std::int16_t riseFound;
        double rise, transit, set;
        bool riseAndTransitShown;
        bool setShown;
    };
    // With CALCDONE 1 and RISEFOUND 1 all three times show; RISEFOUND 0 hides sunrise and transit;
    // CALCDONE 0 hides all three whatever RISEFOUND says.
    const Case cases[] = {
        {1, 1, 6.75, 12.0, 17.5, true, true},
        {1, 1, 5.7439, 11.8156, 17.8806, true, true},
        {1, 0, 5.7439, 11.8156, 17.8806, false, true},
        {0, 1, 6.75, 12.0, 17.5, false, false},
        {0, 1, 5.7439, 11.8156, 17.8806, false, false},
        {0, 0, 0.0, 0.0, 0.0, false, false},
    };
    for (const Case& c : cases) {
        CalcState s;
        s.CALCDONE = c.calcDone;
        s.RISEFOUND = c.riseFound;
        s.TRISE = c.rise;
        s.TTRANSIT = c.transit;
        s.TSET = c.set;
        const std::vector<ReportLine> lines = reportOf(s);
        // Tags each failure with its row, since the loop gives no other sign of which case failed.
        SCOPED_TRACE(::testing::Message() << "CALCDONE " << c.calcDone << " RISEFOUND " << c.riseFound << " rise " << c.rise);
        EXPECT_EQ(lineAt(lines, SunriseTime),
            (c.riseAndTransitShown ? ReportLine{14, reportSunriseText(c.rise)} : kEmpty));
        EXPECT_EQ(lineAt(lines, TransitTime),
            (c.riseAndTransitShown ? ReportLine{12, reportTransitText(c.transit)} : kEmpty));
        EXPECT_EQ(lineAt(lines, SunsetTime), (c.setShown ? ReportLine{14, reportSunsetText(c.set)} : kEmpty));
    }
}

TEST(ResultsReport, DateLineShowsTheDateFieldsAsCopiedAtPrinting)
{
    CalcState s = tokyoState();
    s.INYEAR = "2025";
    s.INMONTH = "12";
    // The leading blank of " 31" is printed as it stands.
    s.INDAY = " 31";
    expectLines(reportOf(s), tokyoReportWith({{Date, {12, "2025年12月 31日"}}}));
}

TEST(ResultsReport, TimeTexts)
{
    // 6.75 h is 6 h 45 min; 6.15 h is 6 h 9 min, printed with two digits as "09".
    EXPECT_EQ(reportSunriseText(6.75), "  6時45分00秒");
    EXPECT_EQ(reportSunriseText(6.15), "  6時09分00秒");
    EXPECT_EQ(reportSunsetText(17.5), " 17時30分00秒");
    EXPECT_EQ(reportTransitText(12.0), "   12時00分");
    EXPECT_EQ(reportTransitText(9.11), "    9時07分");  // 6.6 minutes taken to 7
    EXPECT_EQ(reportTransitText(11.4), "    11時24分");
    // 59.7 minutes round to the next whole hour rather than to a 60th minute.
    EXPECT_EQ(reportTransitText(11.995), "   12時00分");
}

TEST(PrintItems, NumbersGetABlankOnEitherSideOrTheirSign)
{
    // The number keeps all of its decimals.
    EXPECT_EQ(printLineText({"ユリウス日=", 2460389.625}), "ユリウス日= 2460389.625 ");
    // A negative number gets no blank before it, since its sign takes that place, but still one
    // after.
    EXPECT_EQ(printLineText({"a", -2.5, "b"}), "a-2.5 b");
    EXPECT_EQ(printLineText({0.0}), " 0 ");
    // An empty item list gives empty text.
    EXPECT_EQ(printLineText({}), "");
}

}  // namespace
}  // namespace horizontab
