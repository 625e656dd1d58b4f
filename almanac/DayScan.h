#pragma once

// One sampling of the sun's altitude across the place's day, shared by the rise/set
// altitude and the six twilight altitudes: each finds its brackets in the same samples.

#include "almanac/DayCurve.h"

#include <array>
#include <span>

namespace horizontab::almanac {

// An altitude of the sun's centre: a fixed one, or the rise/set altitude HORALT of the
// moment lowered by the dip of the horizon.
struct Level {
    double altitude = 0;          // fixed altitude, or minus the dip
    bool followsHorizon = false;  // add HORALT of the moment

    double at(const DayCurve::Point& p) const { return followsHorizon ? p.horizonAltitude + altitude : altitude; }
    double at(const SunSample& s) const { return followsHorizon ? s.horizonAltitude + altitude : altitude; }
};

class DaySampling {
public:
    // Every ten minutes from the curve's start to its end, and at `extraTimes` inside it
    // (the culminations, so that a level the sun just touches there is not stepped over).
    static constexpr double kStepHours = 1.0 / 6;
    static constexpr int kSteps = 144;
    static constexpr int kMaxExtra = 3;

    DaySampling(const DayCurve& curve, std::span<const double> extraTimes);

    int size() const { return count_; }
    double time(int k) const { return times_[k]; }
    const DayCurve::Point& point(int k) const { return points_[k]; }
    double altitude(int k) const { return altitudes_[k]; }

private:
    int count_ = 0;
    std::array<double, kSteps + 1 + kMaxExtra> times_{};
    std::array<DayCurve::Point, kSteps + 1 + kMaxExtra> points_{};
    std::array<double, kSteps + 1 + kMaxExtra> altitudes_{};
};

// Where the samples cross one level: the interval (k, k + 1) of the first rising and of the
// last setting crossing, -1 for none, and how far the sun stays above or below it.
struct LevelScan {
    int firstRising = -1;
    int lastSetting = -1;
    double lowestAbove = 0;   // least of altitude - level over the samples
    double highestAbove = 0;  // greatest of altitude - level
};
LevelScan scanLevel(const DaySampling& samples, const Level& level);

// The moment the sun's centre crosses `level` between samples k and k + 1: found on the
// curve, then polished on the core's own evaluation to far better than 0.01 s.
double refineCrossing(SunModel& model, const DayCurve& curve, const DaySampling& samples, const Level& level, int k);

// The culminations of the curve's day as extra sampling times: the upper one at `transit`
// and the lower ones about twelve hours before and after it.
std::array<double, 3> culminationTimes(const DayCurve& curve, double transit);

}  // namespace horizontab::almanac
