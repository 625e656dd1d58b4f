#include "almanac/SunDay.h"

#include "almanac/DayScan.h"
#include "almanac/NoonAndMainWindow.h"
#include "almanac/PolarChange.h"
#include "almanac/SunModel.h"

#include <cmath>

namespace horizontab::almanac {

namespace {

// The dip of the horizon with terrestrial refraction, minutes of arc per square root of metres.
constexpr double kDipArcMinutesPerRootMetre = 1.76;
// How far on either side of a time of the main window's search the rise/set function must
// show the expected change of sign for the time to count as that event.
constexpr double kConfirmHours = 0.005;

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

AlmanacError modelFailure()
{
    return {AlmanacError::Code::NotComputable, 0, 0};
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

// The true transit: hour angle 0, found on the curve and polished on the core.
Transit findTransit(SunModel& model, const DayCurve& curve, double guess, double latitude)
{
    double t = curve.whenHourAngle(0, guess);
    SunSample exact = model.at(t);
    for (int step = 0; step < 4; ++step) {
        const double correction = wrapTo180(exact.hourAngle) / kHourAngleDegreesPerHour;
        t -= correction;
        if (std::fabs(correction) < 1e-8) {
            break;  // the altitude at a culmination does not change to first order
        }
        exact = model.at(t);
    }
    return {t, exact.altitude, exact.declination > latitude};
}

// Whether the rise/set function changes sign in the expected direction around t.
bool confirmsOnCurve(const DayCurve& curve, const Level& level, double t, bool rising)
{
    if (!(t >= curve.start() && t <= curve.end())) {
        return false;
    }
    const DayCurve::Point before = curve.at(t - kConfirmHours);
    const DayCurve::Point after = curve.at(t + kConfirmHours);
    const double aboveBefore = curve.altitude(before) - level.at(before);
    const double aboveAfter = curve.altitude(after) - level.at(after);
    return rising ? aboveBefore < 0 && aboveAfter > 0 : aboveBefore > 0 && aboveAfter < 0;
}

std::optional<RiseSet> fromMainWindow(const std::optional<MainWindowEvent>& event, const DayCurve& curve,
    const Level& level, bool rising)
{
    if (!event || !confirmsOnCurve(curve, level, event->hours, rising)) {
        return std::nullopt;
    }
    return RiseSet{event->hours, event->azimuth, false};
}

RiseSet fromFullSearch(SunModel& model, const DayCurve& curve, const DaySampling& samples, const Level& level,
    int k, double latitude)
{
    const double t = refineCrossing(model, curve, samples, level, k);
    const DayCurve::Point p = curve.at(t);
    return {t, azimuthDegrees(latitude, p.declination, p.hourAngle), true};
}

SunDay computeValidSunDay(const Observer& observer, const CivilDate& date)
{
    SunDay day;
    day.date = date;
    day.observer = observer;

    SunModel model(observer, date);
    const NoonValues noon = evaluateNoon(model.state());
    // At the main window's own elevation its own searches come first, so that every time it
    // shows is this time to the last bit.
    MainWindowRiseSet mainWindow;
    if (observer.elevationM == 0 && noon.hourAngleKnown) {
        mainWindow = searchAsMainWindow(model.state());
    }

    day.dayStart = noon.transitEstimate - 12;
    day.dayEnd = noon.transitEstimate + 12;
    const double dip = kDipArcMinutesPerRootMetre / 60 * std::sqrt(observer.elevationM);
    day.riseSetAltitude = noon.horizonAltitude - dip;

    const DayCurve curve(model, day.dayStart, observer.latitude);
    day.transit = findTransit(model, curve, noon.transitEstimate, observer.latitude);
    const std::array<double, 3> culminations = culminationTimes(curve, day.transit.hours);
    const DaySampling samples(curve, culminations);

    const Level horizon{-dip, true};
    const LevelScan riseSet = scanLevel(samples, horizon);
    day.sunrise = fromMainWindow(mainWindow.sunrise, curve, horizon, true);
    if (!day.sunrise && riseSet.firstRising >= 0) {
        day.sunrise = fromFullSearch(model, curve, samples, horizon, riseSet.firstRising, observer.latitude);
    }
    day.sunset = fromMainWindow(mainWindow.sunset, curve, horizon, false);
    if (!day.sunset && riseSet.lastSetting >= 0) {
        day.sunset = fromFullSearch(model, curve, samples, horizon, riseSet.lastSetting, observer.latitude);
    }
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
        const Level level{kCrossingAltitudes[i], false};
        const LevelScan scan = scanLevel(samples, level);
        Crossing& c = day.crossings[i];
        c.altitude = kCrossingAltitudes[i];
        if (scan.firstRising >= 0) {
            c.rising = refineCrossing(model, curve, samples, level, scan.firstRising);
        } else {
            c.risingReason = reasonFor(scan);
        }
        if (scan.lastSetting >= 0) {
            c.setting = refineCrossing(model, curve, samples, level, scan.lastSetting);
        } else {
            c.settingReason = reasonFor(scan);
        }
    }

    day.nextChange = nextPolarChange(model, observer, date, day.polar, day.dayStart, dip);
    return day;
}

}  // namespace

SunDay computeSunDay(const Observer& observer, const CivilDate& date)
{
    checkInputs(observer, date);
    try {
        return computeValidSunDay(observer, date);
    } catch (const RuntimeFailure&) {
        throw modelFailure();
    }
}

struct SunTrack::Impl {
    Observer observer;
    SunModel model;
};

SunTrack::SunTrack(const Observer& observer, const CivilDate& date)
{
    checkInputs(observer, date);
    try {
        impl_ = std::make_shared<Impl>(Impl{observer, SunModel(observer, date)});
    } catch (const RuntimeFailure&) {
        throw modelFailure();
    }
}

SunPoint SunTrack::at(double hours)
{
    try {
        const SunSample s = impl_->model.at(hours);
        return {hours, s.altitude, azimuthDegrees(impl_->observer.latitude, s.declination, s.hourAngle)};
    } catch (const RuntimeFailure&) {
        throw modelFailure();
    }
}

}  // namespace horizontab::almanac
