#pragma once

// The sun's course through one place's day, interpolated between a few of the core's
// evaluations. Declination, hour angle and the rise/set altitude change so smoothly within a
// day that cubic interpolation between nodes three hours apart follows the core to better
// than 1e-10 degree: cheap enough to sample every ten minutes and to bracket every crossing,
// while each time given out is still polished on the core itself.

#include "almanac/SunModel.h"

#include <array>

namespace horizontab::almanac {

class DayCurve {
public:
    static constexpr int kNodes = 9;
    static constexpr double kNodeSpacingHours = 3;

    // Nodes from `start` every three hours: 24 hours in all.
    DayCurve(SunModel& model, double start, double latitude);

    struct Point {
        double declination;
        double hourAngle;  // degrees, continuous across the day
        double horizonAltitude;
    };
    Point at(double hours) const;

    // Altitude of the centre, degrees.
    double altitude(double hours) const;
    double altitude(const Point& p) const;

    // The moment near `guess` at which the hour angle is `hourAngle` (modulo 360 degrees).
    double whenHourAngle(double hourAngle, double guess) const;

    double start() const { return start_; }
    double end() const { return start_ + (kNodes - 1) * kNodeSpacingHours; }

private:
    double start_;
    double sinLat_;
    double cosLat_;
    std::array<Point, kNodes> nodes_{};
};

// The sun's hour angle advances by about this many degrees an hour.
inline constexpr double kHourAngleDegreesPerHour = 15.0411;

}  // namespace horizontab::almanac
