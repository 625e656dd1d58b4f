#include "almanac/sky/Topocentric.h"

#include "almanac/Angles.h"

#include <algorithm>
#include <cmath>

namespace horizontab::almanac {

namespace {

double dot(const Vector3& a, const Vector3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

}  // namespace

ObserverFrame::ObserverFrame(const Observer& observer)
    : longitude_(toRadians(observer.longitude)), position_(observerPositionAu(observer))
{
    const double sinLon = std::sin(longitude_);
    const double cosLon = std::cos(longitude_);
    const double sinLat = std::sin(toRadians(observer.latitude));
    const double cosLat = std::cos(toRadians(observer.latitude));
    up_ = {cosLat * cosLon, cosLat * sinLon, sinLat};
    north_ = {-sinLat * cosLon, -sinLat * sinLon, cosLat};
    east_ = {-sinLon, cosLon, 0};
}

SkyPlace ObserverFrame::see(const ApparentPlace& place, const SkyInstant& instant, SkyDetail detail) const
{
    // Into the Earth-fixed frame by the apparent sidereal time, then from the observer.
    const double sidereal = apparentSiderealTime(instant, place.equationOfOrigins);
    const double c = std::cos(sidereal);
    const double s = std::sin(sidereal);
    const Vector3& p = place.position;
    const Vector3 fromObserver{c * p[0] + s * p[1] - position_[0], -s * p[0] + c * p[1] - position_[1], p[2] - position_[2]};
    const double distance = std::sqrt(dot(fromObserver, fromObserver));

    SkyPlace seen;
    seen.altitude = toDegrees(std::asin(std::clamp(dot(fromObserver, up_) / distance, -1.0, 1.0)));
    seen.hourAngle = wrapTo180(toDegrees(longitude_ - std::atan2(fromObserver[1], fromObserver[0])));
    seen.distanceAu = std::sqrt(dot(p, p));
    seen.rangeAu = distance;
    if (detail == SkyDetail::Full) {
        seen.azimuth = wrapTo360(toDegrees(std::atan2(dot(fromObserver, east_), dot(fromObserver, north_))));
        seen.declination = toDegrees(std::asin(std::clamp(fromObserver[2] / distance, -1.0, 1.0)));
    }
    return seen;
}

}  // namespace horizontab::almanac
