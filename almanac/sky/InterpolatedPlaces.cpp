#include "almanac/sky/InterpolatedPlaces.h"

#include <erfam.h>

#include <cmath>
#include <future>
#include <numbers>
#include <vector>

namespace horizontab::almanac {

InterpolatedPlaces::InterpolatedPlaces(ExactPlace exact, int nodesPerDay) : exact_(exact), nodesPerDay_(nodesPerDay)
{
}

namespace {

ApparentPlace exactNode(InterpolatedPlaces::ExactPlace exact, long long index, int nodesPerDay)
{
    return exact(ERFA_DJ00, static_cast<double>(index) / nodesPerDay);
}

}  // namespace

const ApparentPlace& InterpolatedPlaces::node(long long index)
{
    auto found = nodes_.find(index);
    if (found == nodes_.end()) {
        found = nodes_.emplace(index, exactNode(exact_, index, nodesPerDay_)).first;
    }
    return found->second;
}

void InterpolatedPlaces::prepare(double fromTtDays, double toTtDays)
{
    // A moment takes the node below it, the one before that and the two after.
    const long long first = static_cast<long long>(std::floor(fromTtDays * nodesPerDay_)) - 1;
    const long long end = static_cast<long long>(std::floor(toTtDays * nodesPerDay_)) + 3;
    if (end <= first) {
        return;
    }
    const auto work = [exact = exact_, perDay = nodesPerDay_](long long from, long long to) {
        std::vector<ApparentPlace> places;
        places.reserve(static_cast<std::size_t>(to - from));
        for (long long index = from; index < to; ++index) {
            places.push_back(exactNode(exact, index, perDay));
        }
        return places;
    };
    const long long middle = first + (end - first) / 2;
    std::future<std::vector<ApparentPlace>> upper = std::async(std::launch::async, work, middle, end);
    const std::vector<ApparentPlace> lower = work(first, middle);
    nodes_.reserve(nodes_.size() + static_cast<std::size_t>(end - first));
    for (long long index = first; index < middle; ++index) {
        nodes_.try_emplace(index, lower[static_cast<std::size_t>(index - first)]);
    }
    const std::vector<ApparentPlace> upperPlaces = upper.get();
    for (long long index = middle; index < end; ++index) {
        nodes_.try_emplace(index, upperPlaces[static_cast<std::size_t>(index - middle)]);
    }
}

ApparentPlace InterpolatedPlaces::at(double ttDay1, double ttDay2)
{
    // The moment lies between the second and the third of four nodes.
    const double x = ((ttDay1 - ERFA_DJ00) + ttDay2) * nodesPerDay_;
    const double whole = std::floor(x);
    const double u = x - whole + 1;
    const long long first = static_cast<long long>(whole) - 1;
    const double w[4] = {
        -(u - 1) * (u - 2) * (u - 3) / 6,
        u * (u - 2) * (u - 3) / 2,
        -u * (u - 1) * (u - 3) / 2,
        u * (u - 1) * (u - 2) / 6,
    };
    if (!hasWindow_ || windowFirst_ != first) {
        const double firstOrigins = node(first).equationOfOrigins;
        for (std::size_t k = 0; k < 4; ++k) {
            window_[k] = node(first + static_cast<long long>(k));
            // Keep the four on one turn, should the angle pass ±π between them.
            const double turn = 2 * std::numbers::pi;
            const double origins = window_[k].equationOfOrigins;
            windowOrigins_[k] = origins + turn * std::round((firstOrigins - origins) / turn);
        }
        windowFirst_ = first;
        hasWindow_ = true;
    }
    ApparentPlace place;
    for (std::size_t k = 0; k < 4; ++k) {
        const ApparentPlace& n = window_[k];
        for (int i = 0; i < 3; ++i) {
            place.position[i] += w[k] * n.position[i];
        }
        place.equationOfOrigins += w[k] * windowOrigins_[k];
        place.trueObliquity += w[k] * n.trueObliquity;
    }
    return place;
}

}  // namespace horizontab::almanac
