#include "almanac/DayScan.h"

#include "almanac/RootFinding.h"

#include <algorithm>
#include <cmath>

namespace horizontab::almanac {

namespace {

// A root on the curve to 0.0004 s; the polish then moves it by the curve's own error.
constexpr double kCurveToleranceHours = 1e-7;
// Polishing stops once a step is below 0.001 s: what remains is a small fraction of that step.
constexpr double kPolishStepHours = 0.001 / 3600;
constexpr int kMaxPolishSteps = 6;

}  // namespace

DaySampling::DaySampling(const DayCurve& curve, std::span<const double> extraTimes)
{
    for (int k = 0; k <= kSteps; ++k) {
        times_[count_++] = curve.start() + k * kStepHours;
    }
    for (std::size_t i = 0; i < extraTimes.size() && i < kMaxExtra; ++i) {
        if (extraTimes[i] > curve.start() && extraTimes[i] < curve.end()) {
            times_[count_++] = extraTimes[i];
        }
    }
    std::sort(times_.begin(), times_.begin() + count_);
    for (int k = 0; k < count_; ++k) {
        points_[k] = curve.at(times_[k]);
        altitudes_[k] = curve.altitude(points_[k]);
    }
}

LevelScan scanLevel(const DaySampling& samples, const Level& level)
{
    LevelScan scan;
    double previous = 0;
    for (int k = 0; k < samples.size(); ++k) {
        const double above = samples.altitude(k) - level.at(samples.point(k));
        if (k == 0) {
            scan.lowestAbove = above;
            scan.highestAbove = above;
        } else {
            scan.lowestAbove = std::min(scan.lowestAbove, above);
            scan.highestAbove = std::max(scan.highestAbove, above);
            if (previous < 0 && above >= 0 && scan.firstRising < 0) {
                scan.firstRising = k - 1;
            }
            if (previous >= 0 && above < 0) {
                scan.lastSetting = k - 1;
            }
        }
        previous = above;
    }
    return scan;
}

double refineCrossing(SunModel& model, const DayCurve& curve, const DaySampling& samples, const Level& level, int k)
{
    const auto aboveOnCurve = [&](double t) {
        const DayCurve::Point p = curve.at(t);
        return curve.altitude(p) - level.at(p);
    };
    const double a = samples.time(k);
    const double b = samples.time(k + 1);
    double t = illinoisRoot(aboveOnCurve, a, b, samples.altitude(k) - level.at(samples.point(k)),
        samples.altitude(k + 1) - level.at(samples.point(k + 1)), kCurveToleranceHours);

    // The curve's slope is good to many digits; the core supplies the value it must reach.
    const double h = 1e-4;
    const double slope = (aboveOnCurve(t + h) - aboveOnCurve(t - h)) / (2 * h);
    if (slope == 0) {
        return t;
    }
    for (int step = 0; step < kMaxPolishSteps; ++step) {
        const SunSample exact = model.at(t);
        const double correction = (exact.altitude - level.at(exact)) / slope;
        t -= correction;
        if (std::fabs(correction) < kPolishStepHours) {
            break;
        }
    }
    return t;
}


std::array<double, 3> culminationTimes(const DayCurve& curve, double transit)
{
    const double halfTurn = 180 / kHourAngleDegreesPerHour;
    return {transit, curve.whenHourAngle(180, transit - halfTurn), curve.whenHourAngle(180, transit + halfTurn)};
}

}  // namespace horizontab::almanac
