#pragma once

// Longitudes and latitudes as maps and GPS devices write them, for --lon and --lat.

#include <QString>

#include <optional>

namespace horizontab::cli {

enum class Axis { Longitude, Latitude };

// Degrees with a hemisphere letter or as degrees, minutes and seconds: 0.1276W, 35°39′29″N,
// 35°39'29"N, 139:44:29E, 139°44.5′E, -35:39:29 (full-width too). West and south are negative.
// A letter of the other axis (N for a longitude), minutes or seconds of 60 or more, or a sign
// together with a letter give none. Plain numbers are not this function's: the main window's
// own reading takes them.
std::optional<double> parseSexagesimal(const QString& text, Axis axis);

}  // namespace horizontab::cli
