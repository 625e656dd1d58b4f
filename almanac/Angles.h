#pragma once

// Degrees and radians, and angles folded into one turn: the one helper of the almanac, the
// period table and the command line.

#include <cmath>
#include <numbers>

namespace horizontab::almanac {

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;

constexpr double toRadians(double degrees)
{
    return degrees * kRadiansPerDegree;
}

constexpr double toDegrees(double radians)
{
    return radians / kRadiansPerDegree;
}

// Degrees folded into 0 <= angle < 360.
inline double wrapTo360(double degrees)
{
    const double reduced = degrees - 360 * std::floor(degrees / 360);
    return reduced >= 360 ? 0 : reduced;  // -1e-17 gives 360 after the subtraction
}

// Degrees folded into -180 < angle <= 180.
inline double wrapTo180(double degrees)
{
    const double reduced = wrapTo360(degrees);
    return reduced > 180 ? reduced - 360 : reduced;
}

}  // namespace horizontab::almanac
