#include "almanac/PolarChange.h"

#include "almanac/DayScan.h"
#include "almanac/NoonAndMainWindow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace horizontab::almanac {

namespace {

constexpr double kRad = std::numbers::pi / 180;
// How near the lowest or highest altitude must come to the rise/set altitude for the day to
// be searched: far more than the day's own drift of the declination between the moment
// judged and the culmination.
constexpr double kMarginDegrees = 0.05;
constexpr int kDaysAhead = 366;

LevelScan riseSetScan(const Observer& observer, const CivilDate& date, double dip)
{
    SunModel model(observer, date);
    const NoonValues noon = evaluateNoon(model.state());
    const DayCurve curve(model, noon.transitEstimate - 12, observer.latitude);
    const double transit = curve.whenHourAngle(0, noon.transitEstimate);
    const std::array<double, 3> culminations = culminationTimes(curve, transit);
    return scanLevel(DaySampling(curve, culminations), Level{-dip, true});
}

}  // namespace

std::optional<CivilDate> nextPolarChange(SunModel& model, const Observer& observer, const CivilDate& date,
    PolarState polar, double dayStart, double dip)
{
    if (polar == PolarState::None) {
        return std::nullopt;
    }
    const double phi = observer.latitude * kRad;
    // A day ends the midnight sun once the sun is below the rise/set altitude at any time of
    // it, and the polar night once it is above: the day of the sunset or the sunrise, even
    // one that falls in the few seconds by which two place's days may miss each other.
    int searchedUpTo = 0;
    const auto firstChangedDay = [&](int from, int to) -> std::optional<CivilDate> {
        for (int n = std::max(from, searchedUpTo + 1); n <= to; ++n) {
            searchedUpTo = n;
            const CivilDate day = addDays(date, n);
            const LevelScan scan = riseSetScan(observer, day, dip);
            if (polar == PolarState::MidnightSun ? scan.lowestAbove < 0 : scan.highestAbove >= 0) {
                return day;
            }
        }
        return std::nullopt;
    };

    for (int n = 1; n <= kDaysAhead && isValidDate(addDays(date, n)); ++n) {
        // The sun's lowest altitude comes at the lower culmination near the boundary between
        // day n - 1 and day n, its highest at the transit in the middle of day n; at the pole,
        // where neither exists, the declination alone decides, at any moment of the day. So a
        // change found here may belong to day n - 1 as well as to day n.
        const SunSample s = model.at(dayStart + 24 * n + (polar == PolarState::MidnightSun ? 0 : 12));
        const double threshold = s.horizonAltitude - dip;
        const double d = s.declination * kRad;
        const bool near = polar == PolarState::MidnightSun
            ? std::asin(-std::cos(phi + d)) / kRad < threshold + kMarginDegrees
            : std::asin(std::cos(phi - d)) / kRad > threshold - kMarginDegrees;
        if (near) {
            if (auto found = firstChangedDay(std::max(n - 1, 1), n)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

}  // namespace horizontab::almanac
