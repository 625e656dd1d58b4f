#pragma once

#include "almanac/SunDay.h"

#include <array>
#include <optional>

namespace horizontab::period {

// The four levels of the sky the year chart shades, from the darkest up: above -18° the
// night gives way to astronomical twilight, above -12° nautical, above -6° civil, and above
// the rise/set altitude it is day.
enum class SkyLevel { Astronomical, Nautical, Civil, Day };
inline constexpr std::array<SkyLevel, 4> kSkyLevels = {
    SkyLevel::Astronomical, SkyLevel::Nautical, SkyLevel::Civil, SkyLevel::Day};

// A stretch of one place-day, in hours from 0 h JST of the day's date.
struct SkySpan {
    double from = 0;
    double to = 0;
};

// The part of the place's day (dayStart to dayEnd) in which the sun stands above the level;
// none when it never does. The sun is highest at the middle of the place's day, so this is
// one stretch from the rising crossing to the setting one, reaching the day's start or end
// where the sun is already or still above.
std::optional<SkySpan> spanAbove(const almanac::SunDay& day, SkyLevel level);

}  // namespace horizontab::period
