#include "ui/day/DaySamples.h"

#include <algorithm>
#include <cmath>

namespace horizontab::day {

namespace {

// Every altitude at which the light or the tint changes.
std::vector<double> edgeAltitudes(double riseSetAltitude)
{
    std::vector<double> edges = {-18.0, -12.0, -6.0, -4.0, 6.0, riseSetAltitude};
    std::sort(edges.begin(), edges.end());
    return edges;
}

void appendSpan(std::vector<LightSpan>& spans, double from, double to, double altitude, double riseSetAltitude)
{
    if (to <= from) {
        return;
    }
    const Light light = lightAt(altitude, riseSetAltitude);
    const Tint tint = tintAt(altitude);
    if (!spans.empty() && spans.back().light == light && spans.back().tint == tint) {
        spans.back().to = to;
        return;
    }
    spans.push_back({from, to, light, tint});
}

}  // namespace

DaySamples sampleDay(const almanac::SunDay& day)
{
    DaySamples samples;
    almanac::SunTrack track(day.observer, day.date);
    const int steps = static_cast<int>(std::ceil((day.dayEnd - day.dayStart) / kSampleStepHours - 1e-9));
    samples.curve.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i < steps; ++i) {
        samples.curve.push_back(track.at(day.dayStart + i * kSampleStepHours));
    }
    samples.curve.push_back(track.at(day.dayEnd));
    for (double hour = std::ceil(day.dayStart); hour <= day.dayEnd; hour += 1) {
        samples.hourly.push_back(track.at(hour));
    }
    return samples;
}

Light lightAt(double altitude, double riseSetAltitude)
{
    if (altitude >= riseSetAltitude) {
        return Light::Day;
    }
    if (altitude >= -6) {
        return Light::Civil;
    }
    if (altitude >= -12) {
        return Light::Nautical;
    }
    if (altitude >= -18) {
        return Light::Astronomical;
    }
    return Light::Night;
}

Tint tintAt(double altitude)
{
    if (altitude >= -6 && altitude < -4) {
        return Tint::Blue;
    }
    if (altitude >= -4 && altitude < 6) {
        return Tint::Golden;
    }
    return Tint::None;
}

std::vector<LightSpan> lightSpans(const almanac::SunDay& day, const DaySamples& samples)
{
    std::vector<LightSpan> spans;
    const std::vector<double> edges = edgeAltitudes(day.riseSetAltitude);
    const std::vector<almanac::SunPoint>& curve = samples.curve;
    for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
        const almanac::SunPoint& a = curve[i];
        const almanac::SunPoint& b = curve[i + 1];
        // The edges crossed between the two samples, in the order the sun meets them.
        std::vector<double> cuts;
        for (double edge : edges) {
            if ((a.altitude < edge) != (b.altitude < edge)) {
                cuts.push_back(a.hours + (edge - a.altitude) / (b.altitude - a.altitude) * (b.hours - a.hours));
            }
        }
        std::sort(cuts.begin(), cuts.end());
        double from = a.hours;
        for (double cut : cuts) {
            // Classify each piece by its middle, which lies strictly between two edges.
            const double middle = (from + cut) / 2;
            const double altitude = a.altitude + (middle - a.hours) / (b.hours - a.hours) * (b.altitude - a.altitude);
            appendSpan(spans, from, cut, altitude, day.riseSetAltitude);
            from = cut;
        }
        const double middle = (from + b.hours) / 2;
        const double altitude = a.altitude + (middle - a.hours) / (b.hours - a.hours) * (b.altitude - a.altitude);
        appendSpan(spans, from, b.hours, altitude, day.riseSetAltitude);
    }
    return spans;
}

}  // namespace horizontab::day
