#pragma once

// Where the sky is seen from.

namespace horizontab::almanac {

struct Observer {
    double longitude = 139.74;  // degrees, east positive
    double latitude = 35.66;    // degrees, north positive (geodetic, WGS84)
    double elevationM = 0;      // metres above the sea and the horizon seen, 0 to kMaxElevationM
};

// The highest observer the almanac takes.
inline constexpr double kMaxElevationM = 9000;

}  // namespace horizontab::almanac
