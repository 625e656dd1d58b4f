#pragma once

// The events of any body through a stretch of time at one place: when it crosses an
// altitude (rise and set at the altitude its limb touches the horizon, twilight levels), and
// when its hour angle passes a value (0: the transit, 180: the lower culmination). It takes
// the body as a function from hours JST to its topocentric place, so the sun and the moon
// share it.

#include "almanac/sky/Topocentric.h"

#include <functional>
#include <vector>

namespace horizontab::almanac {

// The body's place at `hours` JST from 0 h JST of the date the caller counts from: its
// altitude, hour angle and distances at least (SkyDetail::ForEvents).
using SkyTrack = std::function<SkyPlace(double hours)>;

// The altitude of the body's centre that counts as the event, degrees: a fixed one, or one
// that depends on the place (the limb's semi-diameter follows the distance).
using AltitudeLevel = std::function<double(const SkyPlace&)>;

// The body sampled at a fixed step through [from, to], both ends included, and at any moment
// added (its culminations, so that a level it only just reaches there is not stepped over).
class SkySamples {
public:
    SkySamples(SkyTrack track, double from, double to, double stepHours);

    // Adds a sample inside (from, to), in order.
    void add(double hours);

    const SkyTrack& track() const { return track_; }
    int size() const { return static_cast<int>(times_.size()); }
    double time(int k) const { return times_[static_cast<std::size_t>(k)]; }
    const SkyPlace& place(int k) const { return places_[static_cast<std::size_t>(k)]; }
    double from() const { return times_.front(); }
    double to() const { return times_.back(); }

private:
    SkyTrack track_;
    std::vector<double> times_;
    std::vector<SkyPlace> places_;
};

// The moments, in order, at which the hour angle passes `hourAngle` degrees increasing.
// Samples must be closer than half a turn of the hour angle.
std::vector<double> hourAngleCrossings(const SkySamples& samples, double hourAngle);

struct LevelCrossing {
    double hours = 0;
    bool rising = false;
};

struct LevelScan {
    std::vector<LevelCrossing> crossings;  // in time order
    double lowestAbove = 0;   // least of altitude - level over the samples, degrees
    double highestAbove = 0;  // greatest of altitude - level
};

// Every crossing of the level within the samples' stretch, each to a ten-thousandth of a
// second, and how far the body stays above or below the level.
LevelScan findCrossings(const SkySamples& samples, const AltitudeLevel& level);

}  // namespace horizontab::almanac
