#pragma once

// The moon as one observer sees it through one date and the days around it.

#include "almanac/sky/BodySky.h"
#include "almanac/sky/MoonPlace.h"

namespace horizontab::almanac {

class MoonSky : public BodySky {
public:
    MoonSky(const Observer& observer, const CivilDate& date,
        std::shared_ptr<MoonEphemeris> ephemeris = std::make_shared<MoonEphemeris>())
        : BodySky(observer, date, std::move(ephemeris))
    {
    }
};

}  // namespace horizontab::almanac
