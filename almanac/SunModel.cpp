#include "almanac/SunModel.h"

#include "calc/RunSetup.h"
#include "calc/SunEvaluation.h"
#include "core/Astronomy.h"

#include <cmath>
#include <numbers>
#include <string>

namespace horizontab::almanac {

SunModel::SunModel(const Observer& observer, const CivilDate& date)
{
    s_.LON = observer.longitude;
    s_.LAT = observer.latitude;
    s_.INYEAR = std::to_string(date.year);
    s_.INMONTH = std::to_string(date.month);
    s_.INDAY = std::to_string(date.day);
    prepareRun(s_);
}

SunSample SunModel::at(double hours)
{
    evaluateSunWithoutHourAngle(s_, hours);
    double altitude = 0;
    try {
        SUNH(s_);
        altitude = s_.ALT;
    } catch (const RuntimeFailure&) {
        // Only the arcsine fails here: the sine came out a hair beyond 1 with the sun at
        // the zenith or the nadir.
        altitude = s_.ALTSIN > 0 ? 90 : -90;
    }
    return {hours, s_.DELTA, s_.THETA - s_.RA, s_.HORALT, altitude};
}

double azimuthDegrees(double latitude, double declination, double hourAngle)
{
    constexpr double rad = std::numbers::pi / 180;
    const double phi = latitude * rad;
    const double delta = declination * rad;
    const double h = hourAngle * rad;
    const double east = -std::cos(delta) * std::sin(h);
    const double north = std::cos(phi) * std::sin(delta) - std::sin(phi) * std::cos(delta) * std::cos(h);
    const double azimuth = std::atan2(east, north) / rad;
    const double positive = azimuth < 0 ? azimuth + 360 : azimuth;
    return positive >= 360 ? positive - 360 : positive;
}

}  // namespace horizontab::almanac
