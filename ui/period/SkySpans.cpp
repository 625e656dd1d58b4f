/*
 * Turns a SunDay into the hours in which the sun stands above one sky level. spanAbove reads
 * sunrise and sunset for Day, or a twilight Crossing for the other levels, and span settles the
 * edge cases.
 */
#include "ui/period/SkySpans.h"

namespace horizontab::period {

namespace {

using almanac::NoCrossing;

// Index into almanac::kCrossingAltitudes.
int crossingIndex(SkyLevel level)
{
    switch (level) {
    case SkyLevel::Astronomical:
        return 0;  // -18°
    case SkyLevel::Nautical:
        return 1;  // -12°
    case SkyLevel::Civil:
        // No level here uses index 2.
        return 3;  // -6°
    case SkyLevel::Day:
        break;
    }
    // Only Day reaches -1, and spanAbove returns before indexing for Day; at() would throw on the
    // converted value.
    return -1;
}

std::optional<SkySpan> span(const almanac::SunDay& day, std::optional<double> rising, std::optional<double> setting,
    bool alwaysAbove, bool alwaysBelow, bool aboveAtNoon)
{
    if (alwaysBelow) {
        return std::nullopt;
    }
    if (!rising && !setting && !alwaysAbove && !aboveAtNoon) {
        return std::nullopt;
    }
    // Always-below gives nothing. Otherwise a missing rising clips to dayStart and a missing
    // setting to dayEnd, so a setting at 19.2 alone gives {dayStart, 19.2}.
    return SkySpan{rising.value_or(day.dayStart), setting.value_or(day.dayEnd)};
}

}  // namespace

std::optional<SkySpan> spanAbove(const almanac::SunDay& day, SkyLevel level)
{
    if (level == SkyLevel::Day) {
        return span(day, day.sunrise ? std::optional(day.sunrise->hours) : std::nullopt,
            day.sunset ? std::optional(day.sunset->hours) : std::nullopt,
            day.polar == almanac::PolarState::MidnightSun, day.polar == almanac::PolarState::PolarNight,
            day.transit.altitude > day.riseSetAltitude);
    }
    const almanac::Crossing& c = day.crossings.at(static_cast<std::size_t>(crossingIndex(level)));
    return span(day, c.rising, c.setting,
        c.risingReason == NoCrossing::AlwaysAbove || c.settingReason == NoCrossing::AlwaysAbove,
        c.risingReason == NoCrossing::AlwaysBelow || c.settingReason == NoCrossing::AlwaysBelow,
        day.transit.altitude > c.altitude);
}

}  // namespace horizontab::period
