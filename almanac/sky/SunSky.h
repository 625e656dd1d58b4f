#pragma once

// The sun as one observer sees it through one date and the days around it.

#include "almanac/sky/BodySky.h"
#include "almanac/sky/SunPlace.h"

namespace horizontab::almanac {

class SunSky : public BodySky {
public:
    SunSky(const Observer& observer, const CivilDate& date,
        std::shared_ptr<SunEphemeris> ephemeris = std::make_shared<SunEphemeris>())
        : BodySky(observer, date, ephemeris), ephemeris_(std::move(ephemeris))
    {
    }

    const std::shared_ptr<SunEphemeris>& ephemeris() const { return ephemeris_; }

private:
    std::shared_ptr<SunEphemeris> ephemeris_;
};

}  // namespace horizontab::almanac
