/*
 * Classifies the sun's altitude into a light (night, three twilights, day) and a tint (blue or
 * golden hour). It samples the place's day every two minutes and cuts those samples into spans of
 * one light and tint. From the day's crossings it also reads the stretch at or above a light, and
 * the morning or evening tinted hours. lightSpans works on what sampleDay returns; spanAbove and
 * tintedHour read only the SunDay's crossings, sunrise, sunset, polar state and midday altitude.
 */
#include "almanac/SkyLight.h"

#include <algorithm>
#include <cmath>

namespace horizontab::almanac {

namespace {

// Every edge of a light or a tint.
constexpr std::array<SkyEdge, 5> kSkyEdges = {SkyEdge::AstronomicalTwilight, SkyEdge::NauticalTwilight,
    SkyEdge::CivilTwilight, SkyEdge::BlueHour, SkyEdge::GoldenHour};

struct TwilightStart {
    Light light;
    SkyEdge edge;
};
// Where each twilight begins, the brightest first.
constexpr std::array<TwilightStart, 3> kTwilightStarts = {{
    {Light::Civil, SkyEdge::CivilTwilight},
    {Light::Nautical, SkyEdge::NauticalTwilight},
    {Light::Astronomical, SkyEdge::AstronomicalTwilight},
}};

// Reached only from spanAbove for the three twilights, each listed in kTwilightStarts, so find_if
// finds a row.
SkyEdge startOf(Light twilight)
{
    return std::find_if(kTwilightStarts.begin(), kTwilightStarts.end(),
        [twilight](const TwilightStart& t) { return t.light == twilight; })->edge;
}

// Every altitude at which the light or the tint changes.
std::vector<double> edgeAltitudes(double riseSetAltitude)
{
    std::vector<double> edges;
    for (SkyEdge edge : kSkyEdges) {
        edges.push_back(altitudeOf(edge));
    }
    edges.push_back(riseSetAltitude);
    // Ascending, with the place's rise/set altitude sorted in among the five fixed edges.
    std::sort(edges.begin(), edges.end());
    return edges;
}

void appendSpan(std::vector<LightSpan>& spans, double from, double to, double altitude, double riseSetAltitude)
{
    // A cut exactly on a sample's time would give a zero-length piece; it adds nothing.
    if (to <= from) {
        return;
    }
    const Light light = lightAt(altitude, riseSetAltitude);
    const Tint tint = tintAt(altitude);
    // A piece with the same light and tint as the last span only extends it, so samples with no
    // edge between them merge into one span.
    if (!spans.empty() && spans.back().light == light && spans.back().tint == tint) {
        spans.back().to = to;
        return;
    }
    spans.push_back({from, to, light, tint});
}

std::optional<SkySpan> span(const SunDay& day, std::optional<double> rising, std::optional<double> setting,
    bool alwaysAbove, bool alwaysBelow, bool aboveAtNoon)
{
    if (alwaysBelow) {
        return std::nullopt;
    }
    // With no crossing at all, only a sun above the level all day or at noon gives a span, and
    // then it is the whole day.
    if (!rising && !setting && !alwaysAbove && !aboveAtNoon) {
        return std::nullopt;
    }
    // A missing crossing runs the span to that end of the day: a rising at 5.2 h with no setting
    // gives 5.2 h to dayEnd.
    return SkySpan{rising.value_or(day.dayStart), setting.value_or(day.dayEnd)};
}

}  // namespace

const Crossing& crossingAt(const SunDay& day, SkyEdge edge)
{
    return day.crossings.at(crossingIndex(edge));
}

Light lightAt(double altitude, double riseSetAltitude)
{
    if (altitude >= riseSetAltitude) {
        return Light::Day;
    }
    // kTwilightStarts runs brightest first, so the first edge the altitude reaches names the
    // brightest twilight it is in.
    for (const TwilightStart& twilight : kTwilightStarts) {
        if (altitude >= altitudeOf(twilight.edge)) {
            return twilight.light;
        }
    }
    return Light::Night;
}

Tint tintAt(double altitude)
{
    if (altitude >= altitudeOf(SkyEdge::CivilTwilight) && altitude < altitudeOf(SkyEdge::BlueHour)) {
        return Tint::Blue;
    }
    if (altitude >= altitudeOf(SkyEdge::BlueHour) && altitude < altitudeOf(SkyEdge::GoldenHour)) {
        return Tint::Golden;
    }
    return Tint::None;
}

DaySamples sampleDay(const SunDay& day)
{
    DaySamples samples;
    SunTrack track(day.observer, day.date);
    // A 24-hour day gives 24 / (2/60) = 720 steps: samples at i = 0…719 plus dayEnd, 721 points.
    // The 1e-9 keeps an exact multiple from becoming 721 steps through rounding; otherwise the
    // last interval is shorter.
    const int steps = static_cast<int>(std::ceil((day.dayEnd - day.dayStart) / kSampleStepHours - 1e-9));
    samples.curve.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i < steps; ++i) {
        samples.curve.push_back(track.at(day.dayStart + i * kSampleStepHours));
    }
    samples.curve.push_back(track.at(day.dayEnd));
    // Starts at the first whole hour at or after dayStart.
    for (double hour = std::ceil(day.dayStart); hour <= day.dayEnd; hour += 1) {
        samples.hourly.push_back(track.at(hour));
    }
    return samples;
}

std::vector<LightSpan> lightSpans(const SunDay& day, const DaySamples& samples)
{
    std::vector<LightSpan> spans;
    const std::vector<double> edges = edgeAltitudes(day.riseSetAltitude);
    const std::vector<SunPoint>& curve = samples.curve;
    for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
        const SunPoint& a = curve[i];
        const SunPoint& b = curve[i + 1];
        // The edges crossed between the two samples, in the order the sun meets them.
        std::vector<double> cuts;
        for (double edge : edges) {
            // True when exactly one of the two samples is below the edge; a sample exactly on the
            // edge counts as not below.
            if ((a.altitude < edge) != (b.altitude < edge)) {
                cuts.push_back(a.hours + (edge - a.altitude) / (b.altitude - a.altitude) * (b.hours - a.hours));
            }
        }
        // Edges come in altitude order, which is time order for a rising sun but reversed for a
        // setting one; sorting the times fixes both.
        std::sort(cuts.begin(), cuts.end());
        double from = a.hours;
        for (double cut : cuts) {
            // Classify each piece by its middle, which lies strictly between two edges.
            const double middle = (from + cut) / 2;
            // The altitude is interpolated along the same straight line the cuts were found on.
            const double altitude = a.altitude + (middle - a.hours) / (b.hours - a.hours) * (b.altitude - a.altitude);
            appendSpan(spans, from, cut, altitude, day.riseSetAltitude);
            from = cut;
        }
        // The piece after the last cut, or the whole interval when nothing was crossed.
        const double middle = (from + b.hours) / 2;
        const double altitude = a.altitude + (middle - a.hours) / (b.hours - a.hours) * (b.altitude - a.altitude);
        appendSpan(spans, from, b.hours, altitude, day.riseSetAltitude);
    }
    return spans;
}

std::optional<SkySpan> spanAbove(const SunDay& day, Light light)
{
    switch (light) {
    case Light::Night:
        return SkySpan{day.dayStart, day.dayEnd};
    case Light::Day:
        // For day, the sunrise and sunset found for the windows bound the span; a polar night
        // gives none.
        return span(day, day.sunrise ? std::optional(day.sunrise->hours) : std::nullopt,
            day.sunset ? std::optional(day.sunset->hours) : std::nullopt, day.polar == PolarState::MidnightSun,
            day.polar == PolarState::PolarNight, day.middayAltitude > day.riseSetAltitude);
    case Light::Astronomical:
    case Light::Nautical:
    case Light::Civil:
        break;
    }
    // Each twilight's span starts at its own edge's crossing and uses that edge's no-crossing
    // reasons.
    const Crossing& c = crossingAt(day, startOf(light));
    return span(day, c.rising, c.setting,
        c.risingReason == NoCrossing::AlwaysAbove || c.settingReason == NoCrossing::AlwaysAbove,
        c.risingReason == NoCrossing::AlwaysBelow || c.settingReason == NoCrossing::AlwaysBelow,
        day.middayAltitude > c.altitude);
}

TintedHour tintedHour(const SunDay& day, Tint tint, DayHalf half)
{
    // The tint's lower and upper edge; Tint::None has no hour of its own.
    if (tint == Tint::None) {
        return {};
    }
    const Crossing& lower = crossingAt(day, tint == Tint::Blue ? SkyEdge::CivilTwilight : SkyEdge::BlueHour);
    const Crossing& upper = crossingAt(day, tint == Tint::Blue ? SkyEdge::BlueHour : SkyEdge::GoldenHour);
    TintedHour hour;
    // The sun climbs through the lower edge, then the upper one in the morning; the evening
    // passes them the other way.
    if (half == DayHalf::Morning) {
        // In the morning the hour opens at the lower edge's rising and closes at the upper edge's
        // rising.
        hour.from = lower.rising;
        hour.to = upper.rising;
    } else {
        hour.from = upper.setting;
        hour.to = lower.setting;
    }
    // Both rising reasons are read: the sun never crosses the lower edge because it stays above
    // it, and never crosses the upper edge because it stays below it.
    hour.allDay = lower.risingReason == NoCrossing::AlwaysAbove && upper.risingReason == NoCrossing::AlwaysBelow;
    return hour;
}

}  // namespace horizontab::almanac
