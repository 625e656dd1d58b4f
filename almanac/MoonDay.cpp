#include "almanac/MoonDay.h"

#include "almanac/MoonPhases.h"
#include "almanac/SkyLight.h"
#include "almanac/SunDay.h"
#include "almanac/sky/MoonSky.h"

#include <algorithm>
#include <cmath>

namespace horizontab::almanac {

namespace {

constexpr double kRefractionAtHorizon = 35.0 / 60 + 8.0 / 3600;  // degrees
constexpr double kDipArcMinutesPerRootMetre = 1.76;
// Ten minutes: the moon's altitude turns at most once between samples; its culminations are
// added as samples, so that a level it only grazes is not stepped over.
constexpr double kSampleHours = 1.0 / 6;
// The moon's times are published to the minute, each on the date its rounded minute names: a
// moonset at 23:59:50 is 0:00 of the next date and belongs to that date. A date's moon is
// therefore searched from half a minute before its 0:00 to half a minute before the next's.
constexpr double kHalfMinuteHours = 0.5 / 60;

MoonAbsence absenceFor(const LevelScan& scan)
{
    if (scan.lowestAbove >= 0) {
        return MoonAbsence::AlwaysUp;
    }
    if (scan.highestAbove < 0) {
        return MoonAbsence::AlwaysDown;
    }
    return MoonAbsence::NextDay;
}

}  // namespace

double moonRiseSetAltitude(double rangeAu, double elevationM)
{
    return -moonSemiDiameter(rangeAu) - kRefractionAtHorizon - kDipArcMinutesPerRootMetre / 60 * std::sqrt(elevationM);
}

MoonDay computeMoonDay(const Observer& observer, const CivilDate& date, std::shared_ptr<MoonEphemeris> ephemeris)
{
    checkObserverAndDate(observer, date);
    const MoonSky sky(observer, date, std::move(ephemeris));
    SkySamples samples(sky.track(), -kHalfMinuteHours, 24 - kHalfMinuteHours, kSampleHours);
    // Exactly on the half minute the rounding decides.
    const auto onDate = [&date](double hours) { return jstMinuteOf(date, hours).date == date; };

    MoonDay day;
    day.date = date;
    day.observer = observer;
    const std::vector<double> transits = hourAngleCrossings(samples, 0);
    const std::vector<double> lowerTransits = hourAngleCrossings(samples, 180);
    for (double t : transits) {
        samples.add(t);
    }
    for (double t : lowerTransits) {
        samples.add(t);
    }
    const auto transit = std::find_if(transits.begin(), transits.end(), onDate);
    if (transit != transits.end()) {
        day.transit = MoonTransit{*transit, sky.at(*transit).altitude};
    }

    const double elevation = observer.elevationM;
    const LevelScan scan
        = findCrossings(samples, [elevation](const SkyPlace& p) { return moonRiseSetAltitude(p.rangeAu, elevation); });
    for (const LevelCrossing& c : scan.crossings) {
        std::optional<MoonHorizonEvent>& event = c.rising ? day.rise : day.set;
        if (!event && onDate(c.hours)) {
            event = MoonHorizonEvent{c.hours, sky.at(c.hours).azimuth};
        }
    }
    if (!day.rise) {
        day.riseAbsence = absenceFor(scan);
    }
    if (!day.set) {
        day.setAbsence = absenceFor(scan);
    }
    return day;
}

std::vector<MoonPoint> sampleMoon(const SunDay& day)
{
    const MoonSky sky(day.observer, day.date);
    const auto pointAt = [&sky](double hours) {
        const SkyPlace p = sky.at(hours);
        return MoonPoint{hours, p.altitude, p.azimuth};
    };
    const int steps = static_cast<int>(std::ceil((day.dayEnd - day.dayStart) / kSampleStepHours - 1e-9));
    std::vector<MoonPoint> points;
    points.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i < steps; ++i) {
        points.push_back(pointAt(day.dayStart + i * kSampleStepHours));
    }
    points.push_back(pointAt(day.dayEnd));
    return points;
}

}  // namespace horizontab::almanac
