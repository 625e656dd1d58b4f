#include "almanac/sky/InterpolatedPlaces.h"

#include <erfam.h>

#include <cmath>
#include <numbers>

namespace horizontab::almanac {

InterpolatedPlaces::InterpolatedPlaces(ExactPlace exact, int nodesPerDay) : exact_(exact), nodesPerDay_(nodesPerDay)
{
}

const ApparentPlace& InterpolatedPlaces::node(long long index)
{
    auto found = nodes_.find(index);
    if (found == nodes_.end()) {
        const double day = static_cast<double>(index) / nodesPerDay_;
        found = nodes_.emplace(index, exact_(ERFA_DJ00, day)).first;
    }
    return found->second;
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
