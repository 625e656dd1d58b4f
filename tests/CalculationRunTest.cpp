/*
 * Runs whole calculations through Command1_Click against a RecordingView. The view supplies the
 * five input texts and records every control write, message and hourly-list line. Tests then check
 * the shown texts, the write order, the list and the CalcState fields the printed report reads.
 * Further tests pin the pieces a run relies on: the day count to JST midnight, deltaTSeconds, the
 * time texts and the sidereal-time list column. Failure tests check the message shown, which
 * controls stay empty, and that CALCDONE stays 0, which makes the report leave that run's times
 * off the paper.
 */
#include "StateWithDate.h"

#include "calc/CalculationRun.h"
#include "calc/HourlyTable.h"
#include "calc/RecordingView.h"
#include "calc/ResultControls.h"
#include "calc/RunSetup.h"
#include "calc/TimeTexts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace horizontab {
namespace {

using namespace controls;
using testing::stateWithDate;

// Compared verbatim, so the \r\n inside the text must match exactly.
const char* const kPolarMessage =
    "エラーです、日の出日の入りが存在しない条件である可能性があります\r\n月日あるいは緯度を変更してみてください";
const char* const kNoSunrise = "解がありません(日の出計算)";
const char* const kNoSunset = "解がありません(日の入り計算)";

// Reads a fixture line by line, with the line endings removed; a missing file yields an empty
// vector, so the comparison fails instead of throwing.
std::vector<std::string> readLines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Construction performs exactly one Command1_Click on a default CalcState, so each test sees the
// result of a single run with none before it.
struct FinishedRun {
    CalcState state;
    RecordingView view;

    FinishedRun(const char* lon, const char* lat, const char* year, const char* month, const char* day)
        : view(lon, lat, year, month, day)
    {
        Command1_Click(state, view);
    }

    std::vector<std::string> messageTexts() const { return view.messageTexts(); }
};

TEST(CalculationRun, TokyoOnTheMarchEquinoxFillsEveryFieldExactly)
{
    // Every expected text is compared exactly, not within a range, and the hourly list must equal
    // the stored fixture line for line.
    FinishedRun run("139.74", "35.66", "2024", "3", "20");
    const std::pair<const char*, const char*> expected[] = {
        {kJulianDay, "2460389.625"}, {kMoonAge, "9.73"}, {kEclipticLongitude, "359.996126"},
        {kDeclination, "-0.001541"}, {kEquationOfTime, "-7.440384"}, {kSunDistance, "0.995861"},
        {kSunriseTime, "5時44分38秒"}, {kSunriseRightAscension, "359.758820"}, {kSunriseHourAngle, "90.972663"},
        {kSunriseSiderealTime, "268.786107"}, {kTransitTime, "11時49分"}, {kSunsetTime, "17時52分50秒"},
        {kSunsetRightAscension, "0.219784"}, {kSunsetHourAngle, "91.116016"}, {kSunsetSiderealTime, "91.335796"},
        {kHighestAltitude, "54.2373"}, {kLowestAltitude, "-54.4401"}, {kHighestAltitudeHour, " 20日 12時"},
        {kLowestAltitudeHour, " 20日 0時"},
        {kRiseSetAltitudeNote, "(太陽高度が1日中 -0.851°未満あるいは以上の場合、日の出日の入りはありません)"},
    };
    for (const auto& [control, text] : expected) {
        EXPECT_EQ(run.view.text(control), text) << control;
    }
    EXPECT_EQ(run.view.list, readLines(HORIZONTAB_FIXTURES "/tokyo-2024-03-20-list.txt"));
    EXPECT_TRUE(run.view.messages.empty());
    // CALCDONE and RISEFOUND both at 1 are what the report needs to print all three times.
    EXPECT_EQ(run.state.CALCDONE, 1);
    EXPECT_EQ(run.state.RISEFOUND, 1);

    // The report reads the same texts from the state.
    EXPECT_EQ(run.state.LAMTXT, "359.996126");
    EXPECT_EQ(run.state.DELTXT, "-0.001541");
    EXPECT_EQ(run.state.EQTTXT, "-7.440384");
    EXPECT_EQ(run.state.DISTTXT, "0.995861");
    EXPECT_EQ(run.state.RARTXT, "359.758820");
    EXPECT_EQ(run.state.HARTXT, "90.972663");
    EXPECT_EQ(run.state.THRTXT, "268.786107");
    EXPECT_EQ(run.state.RASTXT, "0.219784");
    EXPECT_EQ(run.state.HASTXT, "91.116016");
    EXPECT_EQ(run.state.THSTXT, "91.335796");
    EXPECT_EQ(run.state.HMAXTXT, "54.2373");
    // HMINAT keeps the leading blank of the shown hour text; the report prints it unchanged inside
    // the extreme-altitude line.
    EXPECT_EQ(run.state.HMINAT, " 20日 0時");
}

TEST(CalculationRun, WritesTheGroupsInTheirOrder)
{
    FinishedRun run("139.74", "35.66", "2024", "3", "20");
    std::vector<std::string> order;
    // Writes with empty text are skipped, so only controls given a value take part in the order.
    for (const auto& [control, text] : run.view.writes) {
        if (!text.empty()) {
            order.push_back(control);
        }
    }
    // The sunrise time follows its three values, while the transit time comes between the sunset
    // values and the sunset time.
    const std::vector<std::string> expected = {kJulianDay, kMoonAge, kEclipticLongitude, kDeclination,
        kEquationOfTime, kSunDistance, kSunriseRightAscension, kSunriseHourAngle, kSunriseSiderealTime, kSunriseTime,
        kSunsetRightAscension, kSunsetHourAngle, kSunsetSiderealTime, kTransitTime, kSunsetTime, kHighestAltitude,
        kHighestAltitudeHour, kLowestAltitude, kLowestAltitudeHour, kRiseSetAltitudeNote};
    EXPECT_EQ(order, expected);
}

TEST(CalculationRun, DayCountFollowsTheGregorianCalendar)
{
    struct Case {
        const char* year;
        const char* month;
        const char* day;
        double k;
    } cases[] = {
        {"2000", "1", "1", -0.875},
        {"2024", "3", "20", 8844.125},
        {"2023", "3", "2", 8460.125},
        {"2023", "2", "30", 8460.125},  // day 30 of February runs into March
        {"2024", "2", "30", 8825.125},
        {"2024", "3", "1", 8825.125},
    };
    // k counts days from JD 2451545 to JST midnight of the date: 2024-03-20 gives 2460390 −
    // 2451545 − 0.875 = 8844.125.
    for (const auto& c : cases) {
        CalcState s = stateWithDate(c.year, c.month, c.day);
        EXPECT_EQ(dayCountToJstMidnight(s), c.k) << c.year << "-" << c.month << "-" << c.day;
    }

    // 2100 and 1900 are no leap years: the day after February 28 is one day later.
    for (const char* year : {"2100", "1900"}) {
        CalcState feb = stateWithDate(year, "2", "28");
        CalcState mar = stateWithDate(year, "3", "1");
        EXPECT_EQ(dayCountToJstMidnight(mar) - dayCountToJstMidnight(feb), 1) << year;
    }
}

TEST(CalculationRun, DeltaTByYear)
{
    // Years 1999 and 1 both give 0 seconds.
    EXPECT_EQ(deltaTSeconds(1999), 0);
    EXPECT_EQ(deltaTSeconds(1), 0);
    EXPECT_EQ(deltaTSeconds(2000), 0.18 * 2000 - 296.2);
    EXPECT_EQ(deltaTSeconds(2004), 0.18 * 2004 - 296.2);
    EXPECT_EQ(deltaTSeconds(2004.5), 0);
    // At 2005 the polynomial uses t = 5: 62.92 + 1.61085 + 0.139725 ≈ 64.67 s, within 0.3 s of the
    // linear 64.52 s at 2004.
    EXPECT_EQ(deltaTSeconds(2005), 62.92 + 0.32217 * 5 + 0.005589 * 25);
    EXPECT_NEAR(deltaTSeconds(2004), deltaTSeconds(2005), 0.3);
}

TEST(TimeTexts, CutSecondsRoundedTransitMinutes)
{
    const std::pair<double, const char*> withSeconds[] = {
        {6.5, "6時30分00秒"}, {7.25, "7時15分00秒"}, {6.15, "6時09分00秒"}, {-0.75, "-1時15分00秒"},
        {6.75, "6時45分00秒"}, {17.5, "17時30分00秒"}, {6 - 2.5 / 3600, "5時59分57秒"}, {0, "0時00分00秒"},
    };
    // Seconds are cut, not rounded: 6 h − 2.5 s gives 5時59分57秒. −0.75 h gives −1時15分, the floored
    // hour with minutes counted forward. 6.15 h gives 09 minutes, since 0.15 h is 9 minutes.
    for (const auto& [hours, text] : withSeconds) {
        EXPECT_EQ(hoursToTimeText(hours), text) << hours;
    }
    const std::pair<double, const char*> minutesOnly[] = {
        {9.75, "9時45分"}, {9.11, "9時07分"}, {12.0, "12時00分"}, {12 - 18.0 / 3600, "12時00分"},
        {12 - 31.0 / 3600, "11時59分"}, {23.999, "24時00分"},
    };
    // Minutes are rounded: 18 s before noon gives 12時00分, 31 s before gives 11時59分, and 23.999 h
    // rounds up to 24時00分 without a day carry.
    for (const auto& [hours, text] : minutesOnly) {
        EXPECT_EQ(hoursToMinuteText(hours), text) << hours;
    }
}

// An ordinary winter day on which the sidereal time crosses 0 h inside the sunset bracket.
TEST(CalculationRun, SiderealTimeCrossingZeroDuringTheSunsetSearch)
{
    FinishedRun run("139.74", "35.66", "2024", "1", "4");
    EXPECT_TRUE(run.view.messages.empty());
    EXPECT_EQ(run.state.CALCDONE, 1);
    EXPECT_EQ(run.view.text(kSunriseTime), "6時50分54秒");
    EXPECT_EQ(run.view.text(kTransitTime), "11時46分");
    EXPECT_EQ(run.view.text(kSunsetTime), "16時40分20秒");
    // SETWIDE stays 0: the first bracket held the sunset even though the sidereal time crossed 0 h
    // inside it.
    EXPECT_EQ(run.state.SETWIDE, 0);
}

TEST(CalculationRun, FirstEstimateFarOffNeedsTheWideBracket)
{
    FinishedRun run("-148.02", "-68.31", "2057", "1", "18");
    EXPECT_TRUE(run.view.messages.empty());
    EXPECT_EQ(run.state.SETWIDE, 1);
    EXPECT_EQ(run.state.SETSEL, 1);
    // The sunset time reads 44 hours after the date's midnight; times are not reduced into one
    // day.
    EXPECT_EQ(run.view.text(kSunsetTime), "44時02分02秒");
    EXPECT_EQ(run.view.text(kSunsetHourAngle), "165.193535");  // HA1: found in an attempt with the first choice
    EXPECT_EQ(run.state.CALCDONE, 1);
}

TEST(CalculationRun, DaysWithoutSunriseOrSunsetShowTheNoonValuesAndAMessage)
{
    struct Case {
        const char* lat;
        const char* month;
        const char* day;
    } cases[] = {
        {"80", "6", "21"},   // midnight sun
        {"80", "12", "21"},  // polar night
        {"90", "3", "20"},
        {"x", "3", "20"},    // a latitude that is no number takes the same path
    };
    for (const auto& c : cases) {
        FinishedRun run("139.74", c.lat, "2024", c.month, c.day);
        // With no sunrise or sunset the noon values stay shown, but there are no times and no
        // list, and CALCDONE stays 0. The message has an OK button, no icon and an empty title.
        EXPECT_EQ(run.messageTexts(), std::vector<std::string>{kPolarMessage}) << c.lat;
        EXPECT_EQ(run.view.messages.front().buttons, MessageButtons::Ok);
        EXPECT_EQ(run.view.messages.front().icon, MessageIcon::None);
        EXPECT_EQ(run.view.messages.front().title, "");
        EXPECT_FALSE(run.view.text(kJulianDay).empty()) << c.lat;
        EXPECT_FALSE(run.view.text(kSunDistance).empty()) << c.lat;
        for (const char* empty : {kSunriseTime, kTransitTime, kSunsetTime, kSunsetSiderealTime, kHighestAltitude,
                 kLowestAltitude, kHighestAltitudeHour}) {
            EXPECT_EQ(run.view.text(empty), "") << c.lat << " " << empty;
        }
        EXPECT_TRUE(run.view.list.empty());
        EXPECT_EQ(run.state.CALCDONE, 0);
    }
}

TEST(CalculationRun, InputsThatCannotBeComputedSayWhatToMend)
{
    struct Case {
        const char* lon;
        const char* year;
        const char* month;
        const char* day;
        const char* message;
    } cases[] = {
        {"139.74", "２０２４年", "3", "x", "数値を入力してください（年、日）"},
        {"east", "2024", "3", "20", "数値を入力してください（東経）"},
        {"a", "b", "c", "d", "数値を入力してください（東経、年、月、日）"},
        {"139.74", "1e12", "3", "20", "入力値が大きすぎて計算できません"},
        {"139.74", "1e308", "3", "20", "入力値が大きすぎて計算できません"},
    };
    // One message lists every field that is no number, in field order; full-width digits count as
    // no number. Values too large to compute give their own message, and no noon values are
    // written.
    for (const auto& c : cases) {
        FinishedRun run(c.lon, "35.66", c.year, c.month, c.day);
        EXPECT_EQ(run.messageTexts(), std::vector<std::string>{c.message}) << c.message;
        EXPECT_EQ(run.view.text(kJulianDay), "") << c.message;  // no noon values to show
        EXPECT_EQ(run.state.CALCDONE, 0);
    }
}

TEST(CalculationRun, SunriseSearchFailingFormsNoTransit)
{
    FinishedRun run("139.74", "-67", "2024", "1", "10");
    // At −67° in January only the sunrise search fails. The run still finishes with the sunset
    // time and the 26 list lines, while the transit stays unformed with TTRANSIT 0.
    EXPECT_EQ(run.messageTexts(), std::vector<std::string>{kNoSunrise});
    EXPECT_EQ(run.state.RISEFOUND, 0);
    for (const char* empty :
        {kSunriseTime, kSunriseRightAscension, kSunriseHourAngle, kSunriseSiderealTime, kTransitTime}) {
        EXPECT_EQ(run.view.text(empty), "") << empty;
    }
    EXPECT_EQ(run.state.HARTXT, "");
    EXPECT_EQ(run.view.text(kSunsetTime), "23時18分47秒");
    EXPECT_EQ(run.state.TTRANSIT, 0);
    EXPECT_EQ(run.view.list.size(), 26u);
    EXPECT_EQ(run.state.CALCDONE, 1);
}

TEST(CalculationRun, SunsetSearchFailingEndsTheRun)
{
    FinishedRun run("139.74", "72", "2024", "5", "7");
    // A failed sunset search ends the run after the sunrise time was shown: CALCDONE stays 0 and
    // the list stays empty.
    EXPECT_EQ(run.messageTexts(), std::vector<std::string>{kNoSunset});
    EXPECT_FALSE(run.view.text(kSunriseTime).empty());
    for (const char* empty : {kTransitTime, kSunsetTime, kSunsetRightAscension, kSunsetHourAngle, kSunsetSiderealTime,
             kHighestAltitude, kLowestAltitude, kHighestAltitudeHour, kLowestAltitudeHour}) {
        EXPECT_EQ(run.view.text(empty), "") << empty;
    }
    EXPECT_TRUE(run.view.list.empty());
    EXPECT_EQ(run.state.CALCDONE, 0);
}

// Enormous years make the altitude a step function of the time; the bracket then collapses
// onto a jump and the halving must give up instead of looping for ever.
TEST(CalculationRun, SearchesStopOnACollapsedBracket)
{
    FinishedRun run("139.74", "35.66", "1263621523", "3", "20");
    EXPECT_EQ(run.messageTexts(), (std::vector<std::string>{kNoSunrise, kNoSunset}));
    // Both searches must give up with their own messages, and the sun evaluations of the run must
    // stay within kMaxSunEvaluationsPerRun.
    EXPECT_LE(run.state.sunEvaluations, kMaxSunEvaluationsPerRun);
}

TEST(CalculationRun, AnEmptyFieldChangesNothing)
{
    for (const char* empty : kInputFields) {
        CalcState state;
        RecordingView view("139.74", "35.66", "2024", "3", "20");
        Command1_Click(state, view);
        // The second click, with one field emptied, must add no write at all, leaving the earlier
        // results, the 26 list lines and CALCDONE 1.
        const auto before = view.writes.size();
        view.inputs[empty] = "";
        Command1_Click(state, view);
        EXPECT_EQ(view.writes.size(), before) << empty;
        EXPECT_EQ(view.list.size(), 26u);
        EXPECT_EQ(state.CALCDONE, 1);
    }
    FinishedRun blank(" ", "35.66", "2024", "3", "20");  // a blank is not empty: it is no number
    EXPECT_EQ(blank.messageTexts(), std::vector<std::string>{"数値を入力してください（東経）"});
}

TEST(CalculationRun, AFailedRunAfterACompletedOneKeepsWhatItDidNotReach)
{
    CalcState state;
    RecordingView view("139.74", "35.66", "2024", "3", "20");
    Command1_Click(state, view);
    const std::string note = view.text(kRiseSetAltitudeNote);

    view.setInputs("139.74", "80", "2024", "6", "21");
    Command1_Click(state, view);
    // The note is the last write of a run, which the polar run never reaches, so the first run's
    // note text remains.
    EXPECT_EQ(view.text(kRiseSetAltitudeNote), note);
    EXPECT_EQ(view.text(kSunriseTime), "");
    EXPECT_EQ(state.HARTXT, "");
    EXPECT_EQ(state.RASTXT, "");
    EXPECT_EQ(state.HMAXTXT, "54.2373");  // kept texts of the last completed run
    // LAMTXT follows the new date's noon value, which the failed run did reach, so it differs from
    // the first run's text.
    EXPECT_EQ(state.LAMTXT, view.text(kEclipticLongitude));
    EXPECT_NE(state.LAMTXT, "359.996126");
    EXPECT_EQ(state.CALCDONE, 0);
    EXPECT_EQ(state.RISEFOUND, 0);
    // The failed run's inputs stay stored in the state.
    EXPECT_EQ(state.LAT.toText(), "80");
}

TEST(CalculationRun, HourlyListEdges)
{
    FinishedRun run("139.74", "35.66", "2024", "12", "31");
    ASSERT_EQ(run.view.list.size(), 26u);
    EXPECT_NE(run.view.list[2].find("12月31日   01時00分00秒"), std::string::npos);
    EXPECT_NE(run.view.list[25].find("01月01日   00時00分00秒"), std::string::npos);  // hour 24 is the next day
    EXPECT_NE(run.view.list[0].find("     2024年"), std::string::npos);
}

// Four decimals are at least six characters; zeros fill the short ones to eight, and the
// negative times of years before 2000 are one character longer.
TEST(HourlyTable, SiderealTimeColumnIsFilledToEightCharacters)
{
    // 1234.5 already takes nine characters at four decimals and keeps that length, while
    // 268.786107 is cut to eight characters as 268.7861.
    const std::pair<double, const char*> cases[] = {
        {0, "0.000000"}, {5.5, "5.500000"}, {45.25, "45.25000"}, {268.786107, "268.7861"}, {-1.5, "-1.50000"},
        {-45.25, "-45.2500"}, {1234.5, "1234.5000"},
    };
    for (const auto& [theta, text] : cases) {
        EXPECT_EQ(siderealTimeColumn(theta), text) << theta;
    }
}

}  // namespace
}  // namespace horizontab
