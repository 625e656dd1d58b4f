#include "almanac/PolarChange.h"

#include "almanac/Angles.h"

#include <algorithm>

namespace horizontab::almanac {

namespace {

// How near the lowest or highest altitude must come to the rise/set altitude for the day to
// be searched: far more than the second by which the moment judged may miss the culmination
// can change the altitude.
constexpr double kMarginDegrees = 0.05;
constexpr int kDaysAhead = 366;

bool changedOn(const Observer& observer, const CivilDate& date, const PlaceDay& from, PolarState polar)
{
    const PlaceDay day = samplePlaceDay(SunSky(observer, date, from.sky.ephemeris()), observer.longitude);
    const LevelScan scan = findCrossings(day.samples, riseSetLevel(observer.elevationM));
    return polar == PolarState::MidnightSun ? scan.lowestAbove < 0 : scan.highestAbove >= 0;
}

}  // namespace

std::optional<CivilDate> nextPolarChange(const PlaceDay& placeDay, const Observer& observer, PolarState polar)
{
    if (polar == PolarState::None) {
        return std::nullopt;
    }
    const AltitudeLevel level = riseSetLevel(observer.elevationM);
    const CivilDate& date = placeDay.sky.date();
    int searchedUpTo = 0;
    for (int n = 1; n <= kDaysAhead && isValidDate(addDays(date, n)); ++n) {
        // The sun is lowest at the lower culmination between day n - 1 and day n and highest
        // at the transit of day n; at the pole, where its altitude is its declination, at any
        // moment. So a change seen here may belong to day n - 1 as well as to day n. The
        // culminations drift by the equation of time, up to half an hour in two months, and
        // near them the altitude changes with the square of that: one step onto the hour
        // angle itself.
        const double culmination = polar == PolarState::MidnightSun ? 180 : 0;
        double t = placeDay.centre + 24 * n - (polar == PolarState::MidnightSun ? 12 : 0);
        t -= wrapTo180(placeDay.sky.at(t).hourAngle - culmination) / kHourAngleDegreesPerHour;
        const SkyPlace s = placeDay.sky.at(t);
        const bool near = polar == PolarState::MidnightSun ? s.altitude < level(s) + kMarginDegrees
                                                           : s.altitude > level(s) - kMarginDegrees;
        if (!near) {
            continue;
        }
        for (int m = std::max({n - 1, 1, searchedUpTo + 1}); m <= n; ++m) {
            searchedUpTo = m;
            if (changedOn(observer, addDays(date, m), placeDay, polar)) {
                return addDays(date, m);
            }
        }
    }
    return std::nullopt;
}

}  // namespace horizontab::almanac
