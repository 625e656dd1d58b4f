#include "almanac/sky/DeltaT.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace horizontab::almanac {

namespace {

// ΔT at the start of each year, in hundredths of a second. 1620 to 2000: The Astronomical
// Almanac (1997), pp. K8–K9. 2001 to 2026: from the IERS Earth orientation data
// (TT − UT1 = 32.184 s + (TAI − UTC) − (UT1 − UTC)), each the mean of the yearly means of the
// two years that meet there.
constexpr int kFirstTableYear = 1620;
constexpr std::array<int, 407> kHundredthsAtStartOfYear = {
    12400, 11900, 11500, 11000, 10600, 10200, 9800, 9500, 9100, 8800,  // 1620
    8500, 8200, 7900, 7700, 7400, 7200, 7000, 6700, 6500, 6300,  // 1630
    6200, 6000, 5800, 5700, 5500, 5400, 5300, 5100, 5000, 4900,  // 1640
    4800, 4700, 4600, 4500, 4400, 4300, 4200, 4100, 4000, 3800,  // 1650
    3700, 3600, 3500, 3400, 3300, 3200, 3100, 3000, 2800, 2700,  // 1660
    2600, 2500, 2400, 2300, 2200, 2100, 2000, 1900, 1800, 1700,  // 1670
    1600, 1500, 1400, 1400, 1300, 1200, 1200, 1100, 1100, 1000,  // 1680
    1000, 1000, 900, 900, 900, 900, 900, 900, 900, 900,  // 1690
    900, 900, 900, 900, 900, 900, 900, 900, 1000, 1000,  // 1700
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1100, 1100, 1100,  // 1710
    1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100,  // 1720
    1100, 1100, 1100, 1100, 1200, 1200, 1200, 1200, 1200, 1200,  // 1730
    1200, 1200, 1200, 1200, 1300, 1300, 1300, 1300, 1300, 1300,  // 1740
    1300, 1400, 1400, 1400, 1400, 1400, 1400, 1400, 1500, 1500,  // 1750
    1500, 1500, 1500, 1500, 1500, 1600, 1600, 1600, 1600, 1600,  // 1760
    1600, 1600, 1600, 1600, 1600, 1700, 1700, 1700, 1700, 1700,  // 1770
    1700, 1700, 1700, 1700, 1700, 1700, 1700, 1700, 1700, 1700,  // 1780
    1700, 1700, 1600, 1600, 1600, 1600, 1500, 1500, 1400, 1400,  // 1790
    1370, 1340, 1310, 1290, 1270, 1260, 1250, 1250, 1250, 1250,  // 1800
    1250, 1250, 1250, 1250, 1250, 1250, 1250, 1240, 1230, 1220,  // 1810
    1200, 1170, 1140, 1110, 1060, 1020, 960, 910, 860, 800,  // 1820
    750, 700, 660, 630, 600, 580, 570, 560, 560, 560,  // 1830
    570, 580, 590, 610, 620, 630, 650, 660, 680, 690,  // 1840
    710, 720, 730, 740, 750, 760, 770, 770, 780, 780,  // 1850
    788, 782, 754, 697, 640, 602, 541, 410, 292, 182,  // 1860
    161, 10, -102, -128, -269, -324, -364, -454, -471, -511,  // 1870
    -540, -542, -520, -546, -546, -579, -563, -564, -580, -566,  // 1880
    -587, -601, -619, -664, -644, -647, -609, -576, -466, -374,  // 1890
    -272, -154, -2, 124, 264, 386, 537, 614, 775, 913,  // 1900
    1046, 1153, 1336, 1465, 1601, 1720, 1824, 1906, 2025, 2095,  // 1910
    2116, 2225, 2241, 2303, 2349, 2362, 2386, 2449, 2434, 2408,  // 1920
    2402, 2400, 2387, 2395, 2386, 2393, 2373, 2392, 2396, 2402,  // 1930
    2433, 2483, 2530, 2570, 2624, 2677, 2728, 2778, 2825, 2871,  // 1940
    2915, 2957, 2997, 3036, 3072, 3107, 3135, 3168, 3218, 3268,  // 1950
    3315, 3359, 3400, 3447, 3503, 3573, 3654, 3743, 3829, 3920,  // 1960
    4018, 4117, 4223, 4337, 4449, 4548, 4646, 4752, 4853, 4959,  // 1970
    5054, 5138, 5217, 5296, 5379, 5434, 5487, 5532, 5582, 5630,  // 1980
    5686, 5757, 5831, 5912, 5998, 6078, 6163, 6230, 6297, 6347,  // 1990
    6383, 6408, 6430, 6447, 6459, 6471, 6488, 6515, 6547, 6577,  // 2000
    6607, 6634, 6661, 6693, 6729, 6767, 6812, 6858, 6895, 6921,  // 2010
    6936, 6936, 6929, 6922, 6918, 6915, 6912,  // 2020
};
constexpr int kLastTableYear = kFirstTableYear + static_cast<int>(kHundredthsAtStartOfYear.size()) - 1;
static_assert(kLastTableYear == kLastObservedDeltaTYear);

double tableValue(int index)
{
    return kHundredthsAtStartOfYear[static_cast<std::size_t>(index)] / 100.0;
}

// The long-term models of Espenak and Meeus (NASA, Five Millennium Canon of Solar Eclipses,
// 2006), in seconds.
double longTermParabola(double y)
{
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u;
}
double espenakMeeusBefore500(double y)  // -500 to 500
{
    const double u = y / 100;
    return 10583.6 + u * (-1014.41 + u * (33.78311 + u * (-5.952053 + u * (-0.1798452 + u * (0.022174192 + u * 0.0090316521)))));
}
double espenakMeeusBefore1600(double y)  // 500 to 1600
{
    const double u = (y - 1000) / 100;
    return 1574.2 + u * (-556.01 + u * (71.23472 + u * (0.319781 + u * (-0.8503463 + u * (-0.005050998 + u * 0.0083572073)))));
}
double espenakMeeusAfter2050(double y)  // 2050 to 2150, then the parabola
{
    return y < 2150 ? longTermParabola(y) - 0.5628 * (2150 - y) : longTermParabola(y);
}

// Before the table: each older piece is shifted to meet the younger one, and the twenty
// years before the table lead straight to its first value. The shifts are seconds, against
// uncertainties of minutes there.
double beforeTable(double y)
{
    constexpr double kBlendStart = 1600;
    if (y >= kBlendStart) {
        const double from = espenakMeeusBefore1600(kBlendStart);
        return from + (tableValue(0) - from) * (y - kBlendStart) / (kFirstTableYear - kBlendStart);
    }
    if (y >= 500) {
        return espenakMeeusBefore1600(y);
    }
    const double shift500 = espenakMeeusBefore1600(500) - espenakMeeusBefore500(500);
    if (y >= -500) {
        return espenakMeeusBefore500(y) + shift500;
    }
    const double shiftMinus500 = espenakMeeusBefore500(-500) + shift500 - longTermParabola(-500);
    return longTermParabola(y) + shiftMinus500;
}

// After the table: a cubic that leaves the last observed value with the table's last slope
// and meets the long-term model at 2050 with its value and slope.
double afterTable(double y)
{
    constexpr double kJoinYear = 2050;
    if (y >= kJoinYear) {
        return espenakMeeusAfter2050(y);
    }
    const int last = static_cast<int>(kHundredthsAtStartOfYear.size()) - 1;
    const double span = kJoinYear - kLastTableYear;
    const double v0 = tableValue(last);
    const double m0 = tableValue(last) - tableValue(last - 1);
    const double v1 = espenakMeeusAfter2050(kJoinYear);
    const double m1 = espenakMeeusAfter2050(kJoinYear + 0.5) - espenakMeeusAfter2050(kJoinYear - 0.5);
    const double s = (y - kLastTableYear) / span;
    const double h00 = (1 + 2 * s) * (1 - s) * (1 - s);
    const double h10 = s * (1 - s) * (1 - s);
    const double h01 = s * s * (3 - 2 * s);
    const double h11 = s * s * (s - 1);
    return h00 * v0 + h10 * span * m0 + h01 * v1 + h11 * span * m1;
}

// The uncertainty, by epoch. Before 1600 as Morrison and Stephenson (2004) give it for the
// eclipse record, 0.8 s times the square of the centuries from 1820, never below the 20 s
// of around 1600; along the observed record from the spread of its sources; after the last
// observed year growing as the spread of the published predictions does, about ±10 s by 2050
// and ±45 s by 2100.
struct UncertaintyPoint {
    double year;
    double seconds;
};
constexpr std::array<UncertaintyPoint, 6> kObservedUncertainty = {{
    {1600, 20}, {1700, 5}, {1800, 1}, {1900, 0.5}, {1955, 0.1}, {kLastTableYear, 0.1}}};

}  // namespace

double deltaTSeconds(double y)
{
    if (!std::isfinite(y)) {
        return 0;
    }
    if (y < kFirstTableYear) {
        return beforeTable(y);
    }
    if (y >= kLastTableYear) {
        return afterTable(y);
    }
    const int index = static_cast<int>(std::floor(y)) - kFirstTableYear;
    const double fraction = y - std::floor(y);
    return tableValue(index) + fraction * (tableValue(index + 1) - tableValue(index));
}

double deltaTUncertaintySeconds(double y)
{
    if (!std::isfinite(y)) {
        return 0;
    }
    if (y < kObservedUncertainty.front().year) {
        const double u = (y - 1820) / 100;
        return std::max(kObservedUncertainty.front().seconds, 0.8 * u * u);
    }
    if (y >= kObservedUncertainty.back().year) {
        const double ahead = y - kObservedUncertainty.back().year;
        return kObservedUncertainty.back().seconds + 0.25 * ahead + 0.005 * ahead * ahead;
    }
    for (std::size_t i = 1; i < kObservedUncertainty.size(); ++i) {
        const UncertaintyPoint& a = kObservedUncertainty[i - 1];
        const UncertaintyPoint& b = kObservedUncertainty[i];
        if (y < b.year) {
            return a.seconds + (b.seconds - a.seconds) * (y - a.year) / (b.year - a.year);
        }
    }
    return kObservedUncertainty.back().seconds;
}

double decimalYearOf(double ut1Day1, double ut1Day2)
{
    // 2000-01-01 0 h is 2000.0; the Gregorian year's mean length keeps every 1 January
    // within a day of its whole year.
    constexpr double kJulianDateOf2000 = 2451544.5;
    constexpr double kDaysPerYear = 365.2425;
    return 2000 + ((ut1Day1 - kJulianDateOf2000) + ut1Day2) / kDaysPerYear;
}

std::optional<int> timesUncertainMinutes(int year)
{
    // The uncertainty grows away from the observed record: the worse end of the year counts.
    const double seconds = std::max(deltaTUncertaintySeconds(year), deltaTUncertaintySeconds(year + 1.0));
    if (seconds <= 60) {
        return std::nullopt;
    }
    return std::max(1, static_cast<int>(std::lround(seconds / 60)));
}

}  // namespace horizontab::almanac
