#pragma once

// The sun as one observer sees it through one date and the days around it.

#include "almanac/CivilDate.h"
#include "almanac/sky/EventFinder.h"
#include "almanac/sky/SunPlace.h"
#include "almanac/sky/Topocentric.h"

#include <memory>

namespace horizontab::almanac {

class SunSky {
public:
    // Several skies may share one ephemeris: the days of a year then share its exact places.
    SunSky(const Observer& observer, const CivilDate& date,
        std::shared_ptr<SunEphemeris> ephemeris = std::make_shared<SunEphemeris>());

    // At `hours` JST from 0 h JST of the date.
    SkyPlace at(double hours) const;
    SkyTrack track() const;

    const CivilDate& date() const { return date_; }
    const std::shared_ptr<SunEphemeris>& ephemeris() const { return ephemeris_; }

private:
    CivilDate date_;
    ObserverFrame frame_;
    std::shared_ptr<SunEphemeris> ephemeris_;
};

}  // namespace horizontab::almanac
