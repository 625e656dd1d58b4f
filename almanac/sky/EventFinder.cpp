#include "almanac/sky/EventFinder.h"

#include "almanac/Angles.h"
#include "almanac/RootFinding.h"

#include <algorithm>
#include <cmath>

namespace horizontab::almanac {

namespace {

// A ten-thousandth of a second: far below the second the times are written to.
constexpr double kToleranceHours = 1e-4 / 3600;

}  // namespace

SkySamples::SkySamples(SkyTrack track, double from, double to, double stepHours) : track_(std::move(track))
{
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / stepHours - 1e-9)));
    times_.reserve(static_cast<std::size_t>(steps) + 4);
    places_.reserve(static_cast<std::size_t>(steps) + 4);
    for (int k = 0; k <= steps; ++k) {
        const double t = k == steps ? to : from + k * stepHours;
        times_.push_back(t);
        places_.push_back(track_(t));
    }
}

void SkySamples::add(double hours)
{
    if (!(hours > times_.front() && hours < times_.back())) {
        return;
    }
    const auto at = std::lower_bound(times_.begin(), times_.end(), hours);
    if (*at == hours) {
        return;
    }
    const auto index = at - times_.begin();
    places_.insert(places_.begin() + index, track_(hours));
    times_.insert(at, hours);
}

std::vector<double> hourAngleCrossings(const SkySamples& samples, double hourAngle)
{
    const auto offset = [&](const SkyPlace& p) { return wrapTo180(p.hourAngle - hourAngle); };
    std::vector<double> found;
    for (int k = 0; k + 1 < samples.size(); ++k) {
        const double a = offset(samples.place(k));
        const double b = offset(samples.place(k + 1));
        // A passage, not the fold at ±180 degrees: the samples are much closer than that.
        if (a < 0 && b >= 0 && b - a < 180) {
            found.push_back(illinoisRoot([&](double t) { return offset(samples.track()(t)); }, samples.time(k),
                samples.time(k + 1), a, b, kToleranceHours));
        }
    }
    return found;
}

LevelScan findCrossings(const SkySamples& samples, const AltitudeLevel& level)
{
    const auto above = [&](const SkyPlace& p) { return p.altitude - level(p); };
    LevelScan scan;
    double previous = 0;
    for (int k = 0; k < samples.size(); ++k) {
        const double current = above(samples.place(k));
        if (k == 0) {
            scan.lowestAbove = current;
            scan.highestAbove = current;
        } else {
            scan.lowestAbove = std::min(scan.lowestAbove, current);
            scan.highestAbove = std::max(scan.highestAbove, current);
            if ((previous < 0) != (current < 0)) {
                const double t = illinoisRoot([&](double h) { return above(samples.track()(h)); }, samples.time(k - 1),
                    samples.time(k), previous, current, kToleranceHours);
                scan.crossings.push_back({t, previous < 0});
            }
        }
        previous = current;
    }
    return scan;
}

}  // namespace horizontab::almanac
