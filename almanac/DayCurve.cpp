#include "almanac/DayCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace horizontab::almanac {

namespace {

constexpr double kRad = std::numbers::pi / 180;

}  // namespace

DayCurve::DayCurve(SunModel& model, double start, double latitude)
    : start_(start), sinLat_(std::sin(latitude * kRad)), cosLat_(std::cos(latitude * kRad))
{
    for (int i = 0; i < kNodes; ++i) {
        const SunSample s = model.at(start + i * kNodeSpacingHours);
        double hourAngle = s.hourAngle;
        if (i > 0) {
            // THETA - RA jumps by 360 degrees where RA passes 0 or the sidereal time is
            // reduced: take the turn that continues the previous node's course.
            const double expected = nodes_[i - 1].hourAngle + kHourAngleDegreesPerHour * kNodeSpacingHours;
            hourAngle += 360 * std::round((expected - hourAngle) / 360);
        }
        nodes_[i] = {s.declination, hourAngle, s.horizonAltitude};
    }
}

DayCurve::Point DayCurve::at(double hours) const
{
    // Cubic Lagrange interpolation over the four nodes around the moment.
    const double x = (hours - start_) / kNodeSpacingHours;
    const int first = std::clamp(static_cast<int>(std::floor(x)) - 1, 0, kNodes - 4);
    const double u = x - first;
    const double w[4] = {
        -(u - 1) * (u - 2) * (u - 3) / 6,
        u * (u - 2) * (u - 3) / 2,
        -u * (u - 1) * (u - 3) / 2,
        u * (u - 1) * (u - 2) / 6,
    };
    Point p{0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        const Point& n = nodes_[first + k];
        p.declination += w[k] * n.declination;
        p.hourAngle += w[k] * n.hourAngle;
        p.horizonAltitude += w[k] * n.horizonAltitude;
    }
    return p;
}

double DayCurve::altitude(const Point& p) const
{
    const double sine = sinLat_ * std::sin(p.declination * kRad)
        + cosLat_ * std::cos(p.declination * kRad) * std::cos(p.hourAngle * kRad);
    return std::asin(std::clamp(sine, -1.0, 1.0)) / kRad;
}

double DayCurve::altitude(double hours) const
{
    return altitude(at(hours));
}

double DayCurve::whenHourAngle(double hourAngle, double guess) const
{
    double t = guess;
    for (int i = 0; i < 8; ++i) {
        const double step = wrapTo180(at(t).hourAngle - hourAngle) / kHourAngleDegreesPerHour;
        t -= step;
        if (std::fabs(step) < 1e-10) {
            break;
        }
    }
    return t;
}

}  // namespace horizontab::almanac
