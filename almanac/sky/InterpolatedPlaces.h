#pragma once

// A body's apparent place between exact places at equal steps of TT, each worked out once and
// kept: for many moments near each other (a day's samples and root finding, a year of days)
// at a small part of the exact place's cost.

#include "almanac/sky/ApparentPlace.h"

#include <array>
#include <unordered_map>

namespace horizontab::almanac {

class InterpolatedPlaces {
public:
    using ExactPlace = ApparentPlace (*)(double ttDay1, double ttDay2);

    // Nodes at J2000.0 TT (a TT noon) and every 1/nodesPerDay day before and after it.
    InterpolatedPlaces(ExactPlace exact, int nodesPerDay);

    // By the cubic through the four nodes around the moment.
    ApparentPlace at(double ttDay1, double ttDay2);

    // Works out now, on two threads, every node that moments from `fromTtDays` to `toTtDays`
    // (days from J2000.0) need: a month or a year of days needs them all anyway, and a copy of
    // the ephemeris then serves another thread without working any out again.
    void prepare(double fromTtDays, double toTtDays);

private:
    const ApparentPlace& node(long long index);

    ExactPlace exact_;
    int nodesPerDay_;
    std::unordered_map<long long, ApparentPlace> nodes_;
    // The four nodes of the last moment, their equations of the origins on one turn: a day's
    // samples and root finding mostly stay between the same two nodes. Copies, not pointers
    // into nodes_, so that the ephemeris copies as it is.
    long long windowFirst_ = 0;
    bool hasWindow_ = false;
    std::array<ApparentPlace, 4> window_{};
    std::array<double, 4> windowOrigins_{};
};

}  // namespace horizontab::almanac
