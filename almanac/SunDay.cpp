#include "almanac/SunDay.h"

#include "almanac/PlaceDay.h"
#include "almanac/PolarChange.h"

#include <cmath>

namespace horizontab::almanac {

namespace {

void checkInputs(const Observer& observer, const CivilDate& date)
{
    using Code = AlmanacError::Code;
    if (!isValidDate(date)) {
        throw AlmanacError{Code::InvalidDate, kFirstYear, kLastYear};
    }
    if (!(observer.longitude >= -180 && observer.longitude <= 180)) {
        throw AlmanacError{Code::LongitudeOutOfRange, -180, 180};
    }
    if (!(observer.latitude >= -90 && observer.latitude <= 90)) {
        throw AlmanacError{Code::LatitudeOutOfRange, -90, 90};
    }
    if (!(observer.elevationM >= 0 && observer.elevationM <= kMaxElevationM)) {
        throw AlmanacError{Code::ElevationOutOfRange, 0, kMaxElevationM};
    }
}

NoCrossing reasonFor(const LevelScan& scan)
{
    if (scan.lowestAbove >= 0) {
        return NoCrossing::AlwaysAbove;
    }
    if (scan.highestAbove < 0) {
        return NoCrossing::AlwaysBelow;
    }
    return NoCrossing::NotWithinThisDay;
}

std::optional<double> firstRising(const LevelScan& scan)
{
    for (const LevelCrossing& c : scan.crossings) {
        if (c.rising) {
            return c.hours;
        }
    }
    return std::nullopt;
}

std::optional<double> lastSetting(const LevelScan& scan)
{
    for (auto c = scan.crossings.rbegin(); c != scan.crossings.rend(); ++c) {
        if (!c->rising) {
            return c->hours;
        }
    }
    return std::nullopt;
}

std::optional<RiseSet> riseSetAt(const SunSky& sky, std::optional<double> hours)
{
    if (!hours) {
        return std::nullopt;
    }
    return RiseSet{*hours, sky.at(*hours).azimuth};
}

}  // namespace

SunDay computeSunDay(const Observer& observer, const CivilDate& date, std::shared_ptr<SunEphemeris> ephemeris)
{
    checkInputs(observer, date);
    SunDay day;
    day.date = date;
    day.observer = observer;

    const PlaceDay placeDay = samplePlaceDay(SunSky(observer, date, std::move(ephemeris)), observer.longitude);
    const SunSky& sky = placeDay.sky;
    day.dayStart = placeDay.centre - 12;
    day.dayEnd = placeDay.centre + 12;

    day.middayAltitude = sky.at(placeDay.centre).altitude;
    if (std::fabs(observer.latitude) == 90) {
        day.noTransit = NoTransit::AtPole;
    } else if (placeDay.transit) {
        const SkyPlace atTransit = sky.at(*placeDay.transit);
        day.transit = Transit{*placeDay.transit, atTransit.altitude, atTransit.declination > observer.latitude};
    }

    const AltitudeLevel horizon = riseSetLevel(observer.elevationM);
    day.riseSetAltitude = horizon(sky.at(placeDay.centre));
    const LevelScan riseSet = findCrossings(placeDay.samples, horizon);
    day.sunrise = riseSetAt(sky, firstRising(riseSet));
    day.sunset = riseSetAt(sky, lastSetting(riseSet));
    if (day.sunrise && day.sunset && day.sunset->hours > day.sunrise->hours) {
        day.dayLengthHours = day.sunset->hours - day.sunrise->hours;
    }
    if (!day.sunrise && !day.sunset) {
        if (riseSet.lowestAbove >= 0) {
            day.polar = PolarState::MidnightSun;
        } else if (riseSet.highestAbove < 0) {
            day.polar = PolarState::PolarNight;
        }
    }

    for (std::size_t i = 0; i < kCrossingAltitudes.size(); ++i) {
        const double altitude = kCrossingAltitudes[i];
        const LevelScan scan = findCrossings(placeDay.samples, [altitude](const SkyPlace&) { return altitude; });
        Crossing& c = day.crossings[i];
        c.altitude = altitude;
        c.rising = firstRising(scan);
        c.setting = lastSetting(scan);
        if (!c.rising) {
            c.risingReason = reasonFor(scan);
        }
        if (!c.setting) {
            c.settingReason = reasonFor(scan);
        }
    }

    day.nextChange = nextPolarChange(placeDay, observer, day.polar);
    return day;
}

SunTrack::SunTrack(const Observer& observer, const CivilDate& date) : sky_((checkInputs(observer, date), observer), date)
{
}

SunPoint SunTrack::at(double hours) const
{
    const SkyPlace p = sky_.at(hours);
    return {hours, p.altitude, p.azimuth};
}

}  // namespace horizontab::almanac

namespace horizontab::almanac {

void checkObserverAndDate(const Observer& observer, const CivilDate& date)
{
    checkInputs(observer, date);
}

}  // namespace horizontab::almanac
