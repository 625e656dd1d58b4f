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
    int searchedUpTo = 0;
    const auto firstWith = [&](int from, int to) -> std::optional<CivilDate> {
        for (int n = std::max(from, searchedUpTo + 1); n <= to; ++n) {
            searchedUpTo = n;
            const CivilDate day = addDays(date, n);
            if (!isValidDate(day)) {
                return std::nullopt;
            }
            const LevelScan scan = riseSetScan(observer, day, dip);
            if (polar == PolarState::MidnightSun ? scan.lastSetting >= 0 : scan.firstRising >= 0) {
                return day;
            }
        }
        return std::nullopt;
    };

    for (int n = 1; n <= kDaysAhead && isValidDate(addDays(date, n)); ++n) {
        if (polar == PolarState::MidnightSun) {
            // The lowest altitude comes at the lower culmination, near the boundary between
            // day n - 1 and day n; a sunset before it may fall on either side.
            const SunSample s = model.at(dayStart + 24 * n);
            const double lowest = std::asin(-std::cos(phi + s.declination * kRad)) / kRad;
            if (lowest < s.horizonAltitude - dip + kMarginDegrees) {
                if (auto found = firstWith(n - 1 < 1 ? 1 : n - 1, n)) {
                    return found;
                }
            }
        } else {
            // The highest altitude comes at the transit, in the middle of day n.
            const SunSample s = model.at(dayStart + 12 + 24 * n);
            const double highest = std::asin(std::cos(phi - s.declination * kRad)) / kRad;
            if (highest > s.horizonAltitude - dip - kMarginDegrees) {
                if (auto found = firstWith(n, n)) {
                    return found;
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace horizontab::almanac
