#include "almanac/sky/LeapSeconds.h"

#include <array>

namespace horizontab::almanac {

namespace {

// The first UTC day (Modified Julian Date) of each new TAI − UTC.
struct Step {
    int mjd;
    int seconds;
};
constexpr std::array<Step, 28> kSteps = {{
    {41317, 10}, {41499, 11}, {41683, 12}, {42048, 13}, {42413, 14}, {42778, 15},  // 1972-01 … 1976-01
    {43144, 16}, {43509, 17}, {43874, 18}, {44239, 19}, {44786, 20}, {45151, 21},  // 1977-01 … 1982-07
    {45516, 22}, {46247, 23}, {47161, 24}, {47892, 25}, {48257, 26}, {48804, 27},  // 1983-07 … 1992-07
    {49169, 28}, {49534, 29}, {50083, 30}, {50630, 31}, {51179, 32}, {53736, 33},  // 1993-07 … 2006-01
    {54832, 34}, {56109, 35}, {57204, 36}, {57754, 37},                            // 2009-01 … 2017-01
}};

constexpr double kModifiedJulianDateZero = 2400000.5;

}  // namespace

std::optional<int> taiMinusUtcSeconds(double utcJulianDate)
{
    const double mjd = utcJulianDate - kModifiedJulianDateZero;
    if (!(mjd >= kSteps.front().mjd)) {
        return std::nullopt;
    }
    int seconds = kSteps.front().seconds;
    for (const Step& step : kSteps) {
        if (mjd < step.mjd) {
            break;
        }
        seconds = step.seconds;
    }
    return seconds;
}

}  // namespace horizontab::almanac
