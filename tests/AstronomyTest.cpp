/*
 * Checks the astronomy routines one at a time on a CalcState. Each test fills the fields a routine
 * reads, calls it, and compares the fields it writes against fixed numbers, ranges or a thrown
 * RuntimeFailure. stateWithDate and stateForRun build the starting states. Tests that bypass
 * EVALSUN set T or the sidereal-time history THHIST themselves, because the routines take only the
 * state and read these from it. Some failure cases also check that fields the routine would write
 * keep their earlier values.
 */
#include "StateWithDate.h"

#include "calc/RunSetup.h"
#include "calc/SunEvaluation.h"
#include "core/Astronomy.h"
#include "core/NumberServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace horizontab {
namespace {

using testing::stateWithDate;

// The state a run has just before it evaluates the sun: inputs stored, PI, RAD and TBASE set.
CalcState stateForRun(const std::string& lon, const std::string& lat, const std::string& year,
    const std::string& month, const std::string& day)
{
    CalcState s = stateWithDate(year, month, day);
    s.LON = lon;
    s.LAT = lat;
    prepareRun(s);
    return s;
}

// Returns JD as JULIAND leaves it, so tests can compare day numbers by subtraction; 2000-01-01
// gives 2451545, noon universal time.
double julianDay(const std::string& year, const std::string& month, const std::string& day)
{
    CalcState s = stateWithDate(year, month, day);
    JULIAND(s);
    return s.JD;
}

TEST(JULIAND, GregorianJulianDayAtNoonUniversalTime)
{
    EXPECT_EQ(julianDay("2000", "1", "1"), 2451545);
    // 2000 is a leap year, so the year starting on 2000-01-01 spans 366 days.
    EXPECT_EQ(julianDay("2001", "1", "1") - julianDay("2000", "1", "1"), 366);
    EXPECT_EQ(julianDay("2024", "3", "1") - julianDay("2024", "2", "29"), 1);
    // 2100 is divisible by 100 but not by 400, so it has no February 29 and March 1 follows
    // February 28 directly.
    EXPECT_EQ(julianDay("2100", "3", "1") - julianDay("2100", "2", "28"), 1);
    EXPECT_EQ(julianDay("2024", "3", "20"), 2460390);
    // Out-of-range dates run on across month ends.
    EXPECT_EQ(julianDay("2024", "0", "1"), julianDay("2023", "12", "1"));
    // Day 0 of March lands on the last day of February, the 29th in 2024.
    EXPECT_EQ(julianDay("2024", "3", "0"), julianDay("2024", "2", "29"));
    // A leading blank in the year still reads as the same number.
    EXPECT_EQ(julianDay(" 2024", "3", "20"), 2460390);
}

TEST(JULIAND, TextThatIsNoNumberFailsLeavingJdUnchanged)
{
    // A month that is no number makes JULIAND throw before JD is written; the preset 42 shows the
    // old value survives.
    CalcState s = stateWithDate("2024", "x", "20");
    s.JD = 42;
    EXPECT_THROW(JULIAND(s), RuntimeFailure);
    EXPECT_EQ(s.JD, 42);
}

TEST(JULTOYMD, MonthDayAndTimeInJapanStandardTime)
{
    // jd is noon UT of the date. jd − 0.5 is 0 h UT, which is 09:00 JST. jd − 0.875 subtracts a
    // further 0.375 day (nine hours), giving 00:00 JST of the same date.
    const double jd = julianDay("2024", "3", "20");
    struct Case {
        double jdin;
        const char* date;
        const char* time;
    } cases[] = {
        {jd - 0.875, "03月20日", "00時00分00秒"},
        {jd - 0.5, "03月20日", "09時00分00秒"},
        {jd, "03月20日", "21時00分00秒"},
        {1.0 / 24 + (jd - 0.875), "03月20日", "01時00分00秒"},  // a hair before the hour as a double
        {24.0 / 24 + (jd - 0.875), "03月21日", "00時00分00秒"},
        {jd - 0.875 + (23 * 3600 + 58 * 60 + 33.2) / 86400, "03月20日", "23時58分33秒"},
        {jd - 0.875 + (23 * 3600 + 59 * 60 + 59.7) / 86400, "03月21日", "00時00分00秒"},  // carry into the next day
        {julianDay("2023", "12", "31") - 0.875 + 0.5, "12月31日", "12時00分00秒"},
        {julianDay("2024", "1", "1") - 0.875, "01月01日", "00時00分00秒"},
    };
    // Each case starts from a default CalcState, so only JDIN feeds the conversion; each failure
    // message shows the other expected text to identify the case.
    for (const auto& c : cases) {
        CalcState s;
        s.JDIN = c.jdin;
        JULTOYMD(s);
        EXPECT_EQ(s.DATESTR, c.date) << c.time;
        EXPECT_EQ(s.TIMESTR, c.time) << c.date;
    }
}

TEST(ALPHA, MoonAgeWithOneRepeatedSearch)
{
    struct Case {
        const char* year;
        const char* month;
        const char* day;
        double low;
        double high;
    } cases[] = {
        {"2024", "3", "20", 9.7, 9.8},
        {"2024", "6", "21", 14.6, 14.7},
        {"2001", "1", "24", 29.3, 29.5},  // first age about -0.41: search again a day earlier
        {"2001", "2", "23", 29.53, 29.7},  // the repeated age stays above 29.53: not tested twice
    };
    for (const auto& c : cases) {
        CalcState s = stateForRun("139.74", "35.66", c.year, c.month, c.day);
        // T moves from TBASE by half a day, expressed in 365.25-day years: (12/24)/365.25 ≈
        // 0.001369.
        s.T = s.TBASE + (12.0 / 24) / 365.25;
        ALPHA(s);
        EXPECT_GT(s.MOONAGE, c.low) << c.month << "/" << c.day;
        EXPECT_LT(s.MOONAGE, c.high) << c.month << "/" << c.day;
        // JDJST sits exactly 0.375 day, nine hours, before JDN, and TC is T scaled down by 100.
        EXPECT_EQ(s.JDJST, s.JDN - 0.375);
        EXPECT_EQ(s.TC, s.T / 100);
    }
}

TEST(ALPHA, ApparentLongitudeNearEquinoxAndSolstice)
{
    CalcState march = stateForRun("139.74", "35.66", "2024", "3", "20");
    march.T = march.TBASE + (12.0 / 24) / 365.25;
    ALPHA(march);
    EXPECT_GT(march.LAMBDA, 359.99);
    EXPECT_LT(march.LAMBDA, 360);
    // Printed to six decimals, this equals the ecliptic-longitude text that the calculation-run
    // test expects for the same date.
    EXPECT_EQ(formatNumber(march.LAMBDA, "0.000000"), "359.996126");
    EXPECT_EQ(march.LAMAMP[16], -0.0048);
    EXPECT_EQ(march.LAMPHASE[18], 111);

    CalcState june = stateForRun("139.74", "35.66", "2024", "6", "21");
    june.T = june.TBASE + (12.0 / 24) / 365.25;
    ALPHA(june);
    EXPECT_GT(june.LAMBDA, 90);
    EXPECT_LT(june.LAMBDA, 90.5);
}

TEST(SEKII_SEKIKEI, DeclinationAndRightAscensionInEveryQuadrant)
{
    // No expected declination: at the solstice it is the obliquity itself.
    struct Case {
        double lambda;
        double ra;
        std::optional<double> delta;
        double tolerance;
    } cases[] = {
        {0, 0, 0, 0},
        {90, 90, std::nullopt, 1e-12},
        {180, 180, 0, 1e-14},
        {225, 222.54, -16.3, 0.05},
        {315, 317.46, -16.3, 0.05},
    };
    // A fresh state for each λ; RA must stay in λ's quadrant and mirror it: 225 gives 222.54 and
    // 315 gives 317.46, each 2.46° off in opposite directions.
    for (const auto& c : cases) {
        CalcState s = stateForRun("0", "0", "2024", "1", "1");
        s.T = 24;
        // IPSHI runs first so EPS is set for T = 24; the solstice case compares the declination
        // with that EPS.
        IPSHI(s);
        s.LAMBDA = c.lambda;
        SEKII(s);
        SEKIKEI(s);
        EXPECT_NEAR(s.RA, c.ra, c.tolerance) << c.lambda;
        EXPECT_NEAR(s.DELTA, c.delta.value_or(s.EPS), c.tolerance) << c.lambda;
    }
}

TEST(IPSHI, ObliquityIsNeverNegative)
{
    CalcState s;
    s.T = 1e6;
    IPSHI(s);
    // 23.439291 − 0.000130042·1e6 is about −106.6; the expected EPS is the same number with the
    // sign turned, 106.602709.
    EXPECT_DOUBLE_EQ(s.EPS, 1e6 * 0.000130042 - 23.439291);
}

// Sidereal time after the reset of a search, for a sequence of raw values: LON is chosen so
// that at T = 0 and 0 h the raw value is the wanted one.
TEST(KOSEIG, BridgesTheJumpAt360WithThisMomentsOwnValue)
{
    struct Case {
        bool afterReset;
        std::vector<std::string> lons;
        double expected;
    } cases[] = {
        {true, {"393.5394", "35.5394"}, 361},   // 359 then 1
        {true, {"35.5394", "393.5394"}, 359},   // 1 then 359: this moment's own value stands
        {false, {"344.5394"}, 310},             // 310 as the first call after program start
        {true, {"-119.4606"}, 206},             // -154 stays unreduced, then reads as 206
        {true, {"394.5394"}, 360},              // exactly 360 is not reduced
    };
    // At T = 0 and 0 h the raw sidereal time is LON − 34.5394. For example, 393.5394 gives 359,
    // 35.5394 gives 1 and −119.4606 gives −154.
    for (const auto& c : cases) {
        CalcState s;
        // THHIST[1] and [2] at 180 stand for the state right after a search reset; left at their
        // defaults, the call behaves as the first after program start.
        if (c.afterReset) {
            s.THHIST[1] = 180;
            s.THHIST[2] = 180;
        }
        // One KOSEIG call per longitude, so the history advances between calls and only the last
        // call's THETA is checked.
        for (const auto& lon : c.lons) {
            s.LON = lon;
            KOSEIG(s);
        }
        EXPECT_NEAR(s.THETA, c.expected, 1e-9) << c.lons.front();
    }
}

TEST(KOSEIG, HistoryKeepsReducedValuesAndCounterWrapsAfterTwo)
{
    CalcState s;
    s.THHIST[1] = 180;
    s.THHIST[2] = 180;
    s.LON = std::string("393.5394");
    KOSEIG(s);
    // THCOUNT counts calls since the reset: 1 after the first, back to 0 after the second.
    EXPECT_EQ(s.THCOUNT, 1);
    s.LON = std::string("35.5394");
    KOSEIG(s);
    EXPECT_EQ(s.THCOUNT, 0);
    EXPECT_NEAR(s.THHIST[1], 359, 1e-9);
    EXPECT_NEAR(s.THHIST[2], 1, 1e-9);  // the bridged 361 is never stored

    // A longitude that is no number makes KOSEIG itself throw.
    s.LON = std::string("x");
    EXPECT_THROW(KOSEIG(s), RuntimeFailure);
}

TEST(EVALSUN, TokyoAtNoonOnTheMarchEquinox)
{
    CalcState s = stateForRun("139.74", "35.66", "2024", "3", "20");
    // History primed as after a reset, so the single noon call yields this moment's own sidereal
    // time, about 2.9°.
    s.THHIST[1] = 180;
    s.THHIST[2] = 180;
    EVALSUN(s, 12);
    EXPECT_NEAR(s.THETA, 2.9, 0.1);
    EXPECT_GT(s.RAMEAN, 358);
    EXPECT_LT(s.RAMEAN, 360);
    // EQTIME and DIST to six decimals match the report texts of the calculation-run test for this
    // day.
    EXPECT_EQ(formatNumber(s.EQTIME, "0.000000"), "-7.440384");
    EXPECT_EQ(formatNumber(s.DIST, "0.000000"), "0.995861");
    EXPECT_NEAR(s.H0, 91.0, 0.1);
    EXPECT_EQ(s.HA1, s.H0);
    // HA1 equals H0, about 91°, and HA2 is its complement 360 − H0, about 269°.
    EXPECT_NEAR(s.HA2, 360 - s.H0, 1e-12);
    EXPECT_EQ(formatNumber(s.ALT, "0.0000"), "54.2373");
    EXPECT_EQ(s.JSTHOUR, 12);
}

TEST(EVALSUN, WinterSolsticeOnTheZoneMeridianAndSummerInTokyo)
{
    // On longitude 135 THETA and RAMEAN are both near 271° at noon, and EQTIME is about +1.4
    // minutes.
    CalcState december = stateForRun("135", "35.66", "2024", "12", "22");
    EVALSUN(december, 12);
    EXPECT_NEAR(december.THETA, 271, 1);
    EXPECT_NEAR(december.RAMEAN, 271, 1);
    EXPECT_NEAR(december.EQTIME, 1.4, 0.1);

    CalcState june = stateForRun("139.74", "35.66", "2024", "6", "21");
    EVALSUN(june, 12);
    EXPECT_GT(june.DIST, 1);
    // In June in Tokyo the day is longer: H0 is near 109°, against about 91° at the equinox.
    EXPECT_NEAR(june.H0, 109, 0.5);
    EXPECT_NEAR(june.ALT, 77.2, 0.1);

    CalcState equator = stateForRun("139.74", "0", "2024", "3", "20");
    EVALSUN(equator, 12);
    EXPECT_GT(equator.H0, 90.8);
    EXPECT_LT(equator.H0, 91);
}

TEST(SUNR_SUNK, RiseSetAltitudeFollowsTheDistance)
{
    CalcState s = stateForRun("0", "0", "2000", "1", "1");
    s.T = 0;
    SUNR(s);
    SUNK(s);
    EXPECT_NEAR(s.DIST, 0.983, 0.002);
    // The bound sums to about −0.8501; with DIST near 0.983 at this date, HORALT must fall below
    // it.
    EXPECT_LT(s.HORALT, -0.266994 - 0.585556 + 0.00244828);
}

TEST(GKAKU, FailsWhereTheSunNeverSetsAndKeepsThePreviousHourAngles)
{
    CalcState s = stateForRun("139.74", "35.66", "2024", "6", "21");
    EVALSUN(s, 12);
    const double h0 = s.H0;
    const double ha2 = s.HA2;
    // At 80° on the June solstice GKAKU throws and leaves H0, HA1 and HA2 as the noon evaluation
    // set them.
    s.LAT = std::string("80");
    EXPECT_THROW(GKAKU(s), RuntimeFailure);
    EXPECT_EQ(s.H0, h0);
    EXPECT_EQ(s.HA1, h0);
    EXPECT_EQ(s.HA2, ha2);

    s.LAT = std::string("north");
    EXPECT_THROW(GKAKU(s), RuntimeFailure);
    EXPECT_THROW(SUNH(s), RuntimeFailure);
}

TEST(SUNH, HourAngleOutsideOneTurnGivesTheSameAltitude)
{
    CalcState s = stateForRun("139.74", "35.66", "2024", "3", "20");
    EVALSUN(s, 12);
    // RA − 357 and RA + 3 differ by exactly 360°, so both name the same hour angle and the
    // altitudes must agree within 1e-12.
    s.THETA = s.RA - 357;
    SUNH(s);
    const double wrapped = s.ALT;
    s.THETA = s.RA + 3;
    SUNH(s);
    EXPECT_NEAR(wrapped, s.ALT, 1e-12);
}

}  // namespace
}  // namespace horizontab
